/*
 * Turns a position in a formation into a point on the pitch. GetPosition spreads the formal slot,
 * then GetFieldPosition bends it by the BehaviourPreset chosen for the side's preset and
 * situation, pulling it toward the centre, the slider's line and the ball. With a marking target,
 * the result is finally blended toward a point on the goal side of that player. The methods are
 * const and keep no state between calls, so a point depends only on the arguments and the loaded
 * settings.
 */
#include "Code/MatchEngine/Tactics/TeamTactics.h"

#include "Code/Data/PositionRules.h"
#include "Code/MatchEngine/FieldPositions/Positioning.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Tactics {

namespace {

constexpr float NeutralSlider = 0.5F;
constexpr float KeeperDispersion = 0.5F;

/// What is left of the pitch from x on, in a direction.
float DistanceToEnd(float x, float direction, float length) {
    // At x = 30 on a length of 100, 70 is left in the positive direction and 30 in the negative.
    return direction > 0 ? length - x : x;
}

} // namespace

void TeamTactics::Read(const DataNode& node) {
    node.Override("sliderPowerCurveByDistanceToTarget", sliderPowerCurveByDistanceToTarget);
    node.Override("verticalDispersion", verticalDispersion);
    node.Override("defenseHorizontalDispersion", defenseHorizontalDispersion);
    node.Override("midfieldHorizontalDispersion", midfieldHorizontalDispersion);
    node.Override("attackHorizontalDispersion", attackHorizontalDispersion);
    node.Override("fullBacksPositioningAddition", fullBacksPositioningAddition);
    node.Override("MarkingDistanceByPlayerFieldProgress", MarkingDistanceByPlayerFieldProgress);
    node.Override("wingPositioningAddition", wingPositioningAddition);
    node.Override("passAndRunChance", passAndRunChance);
    node.Override("passAndRunChanceModifierByBallProgress", passAndRunChanceModifierByBallProgress);
    node.Override("JoinAttackPowerByFieldProgressCurve", JoinAttackPowerByFieldProgressCurve);
}

const BehaviourPreset& TeamTactics::GetTacticSettings(TacticPresetTypes preset, TeamBehaviour teamBehaviour) const {
    return managerTactics->Presets.Find(preset).behaviours.Find(teamBehaviour);
}

FieldPosition TeamTactics::GetPosition(const IFieldPositioning& positioning, Positions position) const {
    FieldPosition slot = positioning.GetPosition(position);
    const float ahead = 1 - slot.VerticalPlacement;
    // Takes a share of the length still ahead: a slot at 0.4 with shares adding up to 0.5 moves to
    // 0.4 + 0.6 * 0.5 = 0.7. Back slots therefore move further than front ones.
    slot.VerticalPlacement += ahead * (verticalDispersion + ForwardAddition(position));
    // Scales the offset from the long axis: with a dispersion of 0.5, 0.8 becomes 0.95, and 0.9
    // would become 1.1 but is clamped to 1. A slot at 0.5 stays put.
    slot.HorizontalPlacement =
        Clamp01(slot.HorizontalPlacement + (slot.HorizontalPlacement - 0.5F) * HorizontalDispersion(position));
    return slot;
}

float TeamTactics::HorizontalDispersion(Positions position) const {
    using enum Positions;
    // The two midfield roles between lines take the mean of their neighbours, so 0.2 and 0.6 give
    // 0.4.
    switch (PositionRules::GetBasePosition(position)) {
    case RB:
    case LB:
    case CB: return defenseHorizontalDispersion;
    case DMF: return (defenseHorizontalDispersion + midfieldHorizontalDispersion) / 2;
    case CM:
    case RMF:
    case LMF: return midfieldHorizontalDispersion;
    case AMF: return (midfieldHorizontalDispersion + attackHorizontalDispersion) / 2;
    case LW:
    case RW:
    case ST: return attackHorizontalDispersion;
    default: return KeeperDispersion;
    }
}

float TeamTactics::ForwardAddition(Positions position) const {
    using enum Positions;
    if (HasFlag(RB | LB, position))
        return fullBacksPositioningAddition;
    return HasFlag(RMF | LMF | LW | RW, position) ? wingPositioningAddition : 0;
}

Vector3 TeamTactics::GetFieldPosition(Positions position, TacticPresetTypes preset, TeamBehaviour teamBehaviour,
                                      float ballProgress, int fieldEndX, int fieldEndY, Vector3 ballPosition,
                                      const PlayerBase* markingTarget, const GoalNet& goalNet, bool debug) const {
    const BehaviourPreset& shape = GetTacticSettings(preset, teamBehaviour);
    const FieldPosition slot = GetPosition(*FieldPositions::FormalPositioning::Current(), position);
    const Vector3 forward = goalNet.Direction();
    const Vector3 home = FieldPositionUtility::PositionToVector3(forward, fieldEndX, fieldEndY, slot);
    const Vector3 centre(fieldEndX / 2, 0, fieldEndY / 2); // In whole metres.
    const float toBall = shape.PlayCloseToBallByBallProgressCurve.Evaluate(ballProgress);

    const float slider =
        Clamp01(shape.DefenceAttackSlider + shape.DefenceAttackSliderAddByBallProgress.Evaluate(ballProgress));
    // The steps on x build on one another, so their order matters. With home at 20, the centre at
    // 50 and a suppress of 0.5, this one gives 35, and the slider then works from there.
    float x = home.x + shape.VerticalSuppress * (centre.x - home.x);
    x += SliderShift(slider, slot.VerticalPlacement, x, fieldEndX, forward.x, debug);
    x = Lerp(x, ballPosition.x, shape.StayCloseToBallVertically);
    // The second pull acts on what the first left over: shares of 0.2 and 0.5 leave 0.8 * 0.5 =
    // 0.4 of the gap to the ball.
    x += (ballPosition.x - x) * toBall;

    // Measured from the finished x, so the narrowing below follows where the player will stand and
    // not his slot.
    const float toGo = DistanceToEnd(x, forward.x, fieldEndX) / fieldEndX;
    // Taken from the home slot once, so the narrowing terms add up instead of compounding. With 24
    // to the axis, shares of 0.5 and 0.25 move z by 12 and 6.
    const float toAxis = centre.z - home.z;
    float z = home.z + shape.HorizontalSuppress * toAxis;
    z += (ballPosition.z - z) * toBall;
    z += toAxis * shape.HorizontalSupressGoingForwardCurve.Evaluate(1 - toGo) * shape.HorizontalSupressWhenGoingForward;
    z += toAxis * shape.HorizontalSupressGoingDefenseCurve.Evaluate(toGo) * shape.HorizontalSupressWhenGoingDefense;

    const Vector3 zonal{x, ballPosition.y * toBall, z};
    if (!markingTarget)
        return zonal;
    // The curve runs on the complement of the marked player's progress: 0.8 is looked up at 0.2.
    const float tightness = shape.MarkOpponentByBallProgress.Evaluate(1 - markingTarget->PlayerFieldProgress());
    const Vector3 marking = Lerp(zonal, MarkingPoint(*markingTarget, goalNet), tightness);
    if (debug)
        Log::Info("{}", marking);
    return marking;
}

/// Forwards follow a push further than defenders do, and defenders a retreat. A retreat counts double.
float TeamTactics::SliderShift(float slider, float placement, float x, float length, float direction,
                               bool debug) const {
    const float toEnd = DistanceToEnd(x, direction, length);
    const float toStart = length - toEnd;
    const bool pushesUp = slider >= NeutralSlider;
    // A slider of 0.75 gives 0.25 and one of 0.25 gives 0.5. Exactly 0.5 gives 0, hence no shift.
    const float amount = pushesUp ? slider - NeutralSlider : (NeutralSlider - slider) * 2;
    const float room = pushesUp ? toEnd : toStart;
    // With 60 of 100 left and an amount of 0.25, the curve is read at 0.4; if it returns 1, the
    // reach is 15.
    const float reach = amount * room * sliderPowerCurveByDistanceToTarget.Evaluate(1 - room / length);
    // Runs from 0.5 to 1, so everyone follows at least half of the reach. A placement of 0.6 gives
    // 0.8 when pushing up and 0.7 when retreating, turning a reach of 15 upfield into 12.
    const float share = (pushesUp ? placement : 1 - placement) * 0.5F + 0.5F;
    const float shift = share * reach * (pushesUp ? direction : -direction);

    if (debug) {
        Log::Info("Distance to start : {}", toStart);
        Log::Info("Distance to end : {}", toEnd);
        Log::Info("Slider value  : {}", slider);
        Log::Info("More : {}", amount);
        Log::Info("Add: {}", reach);
        Log::Info("Result: {}", shift);
    }
    return shift;
}

/// On the goal side of the marked player.
Vector3 TeamTactics::MarkingPoint(const PlayerBase& target, const GoalNet& goalNet) const {
    const float distance = MarkingDistanceByPlayerFieldProgress.Evaluate(1 - target.PlayerFieldProgress());
    // Steps from the player toward the net: from x = 30 with the goal straight ahead at x = 0, a
    // distance of 2 gives 28.
    return target.Position() + Normalized(goalNet.Position() - target.Position()) * distance;
}

bool TeamTactics::RollPassAndRunChance(float ballProgress) const {
    // A chance of 20 and a curve value of 1.5 make 30, so only draws above 30 return true.
    return passAndRunChanceModifierByBallProgress.Evaluate(ballProgress) * passAndRunChance < Random::Range(0, 100);
}

} // namespace Velmora::MatchEngine::Tactics
