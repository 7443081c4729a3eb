/*
 * Works out whom a player should pass to, where the ball should go, by which kind of pass and how
 * hard. FindPassTarget narrows the teammates, and BestPassTarget takes the front of the sorted
 * options and adds the power. The options come from AddPassOptions, which gets candidate points
 * from FindPassPositions, tests each against the opponents with CanSeeTarget and scores the
 * survivors with PassScore. Lanes and candidate points use positions predicted with one shared
 * velocity setting, so that passer, receiver and opponents are compared at the same moment.
 */
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Players/Positions/GK.h"

namespace Velmora::MatchEngine::Players {

namespace {

/// One pass as an opponent threatens it, judged from where everybody will be in a moment.
class PassLane {
public:
    PassLane(const PlayerBase& passer, const PlayerBase& receiver, Vector3 point)
        : from(Predict(passer)), point(point), toPoint(point - from), length(Length(toPoint)),
          receiverToPoint(Distance(point, Predict(receiver))), leadAngle(Angle(Predict(receiver) - from, toPoint)) {
        // The curves below are read at the receiver's field progress, not at the passer's.
        const float progress = receiver.PlayerFieldProgress();
        secureAngle = settings.CanSeeSecureAngleModifierByBallProgressCurve.Evaluate(progress) *
                      settings.CanSeeSecureAngleBetweenPasserAndThread;
        // Added to both of an opponent's distances in OpenPast. A positive value makes him count
        // as farther off, so he threatens less.
        distanceAddition = settings.CanSeeThreadDistanceAdditionByBallProgress.Evaluate(progress);
        clearOfPasser = settings.PassingCrossBlockApproveDistanceToPasserByDistance.Evaluate(length);
        clearOfPoint = settings.PassingCrossBlockApproveDistanceToTargetByDistance.Evaluate(length);
        // The sign follows the attacking direction, so both sides are measured alike: z of -5 when
        // attacking towards greater x and z of 5 when attacking the other way both give 5.
        const float sideways = passer.toGoalXDirection() > 0 ? -toPoint.z : toPoint.z;
        isCrossable = sideways < settings.CrossingBehindDistanceByFieldProgress.Evaluate(progress);
    }

    /// Which kinds of pass get past that opponent.
    PlayerBase::PassLanes OpenPast(const PlayerBase& opponent) const {
        const Vector3 position = Predict(opponent);
        const float angle = Angle(toPoint, position - from);
        const float toPasser = Distance(position, from) + distanceAddition;
        const float toTarget = Distance(position, point) + distanceAddition;

        // Two ways to block the ground. An opponent at a smaller angle than the receiver's own
        // lead blocks at any distance: with a lead of 10 degrees, one at 6 is in the cone.
        // Otherwise he must be nearer to the passer than the point is, and inside the secure angle
        // scaled for his distance.
        const bool isInCone =
            leadAngle > angle ||
            (toPasser < length && angle < settings.CanSeeAngleModByDistanceCurve.Evaluate(toPasser) * secureAngle);
        // A high ball needs either a wide angle or room at both ends. With a secure angle of 10,
        // an opponent at 25 degrees is ignored, while one at 15 must be beyond both clearances.
        const bool isFlownOver = angle > 2 * secureAngle || (toPasser > clearOfPasser && toTarget > clearOfPoint);
        // The receiver has to win the race to the point. A tie is enough for a short pass but not
        // for a long one.
        return {.canShort = !isInCone && toTarget >= receiverToPoint,
                .canLong = isCrossable && receiverToPoint < toTarget && isFlownOver};
    }

private:
    Vector3 Predict(const PlayerBase& player) const {
        return player.PredictPositionWithVelocityMod(settings.CanSeePredictPositionVelocityMod);
    }

    // Members are initialised in the order declared here. The settings come first because Predict
    // reads them while the constructor fills in the passer's position, and the vector to the point
    // must precede the length and the lead angle taken from it.
    const EngineSettings& settings = *EngineSettings::Current();
    Vector3 from;
    Vector3 point;
    Vector3 toPoint;
    float length;
    float receiverToPoint;
    float leadAngle; ///< Between the receiver and the point, as the passer sees them.
    float secureAngle;
    float distanceAddition;
    float clearOfPasser;
    float clearOfPoint;
    bool isCrossable;
};

// The cast depends on IsGK being tested first, so IsGK may be true only for objects that really
// are of class GK.
bool CanReceive(const PlayerBase& player) {
    const bool isDiving = player.IsGK() && static_cast<const Positions::GK&>(player).IsDiving();
    return player.IsPhysicsEnabled() && !player.IsInOffside() && !isDiving;
}

/// How far ahead of a running receiver the ball is played.
Vector3 LeadFor(const PlayerBase& passer, const PlayerBase& receiver) {
    const EngineSettings& settings = *EngineSettings::Current();
    const Vector3 passerSoon = passer.PredictPositionWithVelocityMod(settings.CanSeePredictPositionVelocityMod);
    const Vector3 receiverSoon = receiver.PredictPositionWithVelocityMod(settings.CanSeePredictPositionVelocityMod);

    // Scaled to the curve's 0 to 1: 0 when he runs straight at the passer, 0.5 when he runs
    // across, 1 when he runs directly away.
    const float runningAway = Angle(passer.Position() - receiverSoon, receiver.Direction()) / 180;
    // The lead time grows with the length of the pass. With a base of 0.3 and 0.02 per unit of
    // distance, a pass of 20 gives 0.7.
    const float seconds = settings.PassingPlayerVelocityModifier +
                          Distance(passerSoon, receiverSoon) * settings.PassingDistancePlayerVelocityModifier;
    return receiver.Velocity() * settings.PassingAngleCurve.Evaluate(runningAway) * seconds;
}

} // namespace

// The passer himself is dropped in any case; ignoreChecks lifts only the test of whether the
// teammate is worth looking for.
PassTarget PlayerBase::FindPassTarget(PlayerSpan teammates, Vector3 targetGoalPosition, bool ignoreChecks) const {
    PlayerList candidates(teammates);
    candidates.EraseIf([&](const PlayerBase* teammate) {
        return teammate == this || !(ignoreChecks || DoesItMakeSenseToFindThisTeammate(*teammate));
    });
    return BestPassTarget(candidates, targetGoalPosition);
}

// A teammate level with the player or ahead of him qualifies at any distance. One behind must be
// closer along x than the limit: with a limit of 10, 8 behind will do and 12 will not. Sideways
// distance plays no part.
bool PlayerBase::DoesItMakeSenseToFindThisTeammate(const PlayerBase& teammate) const {
    return IsFrontOfMe(teammate.Position(), 0) ||
           std::abs(teammate.Position().x - Position().x) < EngineSettings::Current()->PassingBackwardMaxDistance;
}

// With no option left, the result is a default PassTarget, so callers must be ready for one
// without a receiver.
PassTarget PlayerBase::BestPassTarget(PlayerSpan teammates, Vector3 targetGoalPosition) const {
    const PassOptions options = AvailablePassTargets(teammates, targetGoalPosition);
    if (options.empty())
        return {};
    const PassOption& best = options.front();
    return {best.type, best.optionName, best.position, best.receiver, PassPowerTo(*best.receiver, best.position)};
}

// Measured from where both players stand now, unlike the lanes, which use predicted positions. The
// angle is the one between the receiver and the point, so it grows as the ball is played farther
// aside from him.
float PlayerBase::PassPowerTo(const PlayerBase& receiver, Vector3 point) const {
    const EngineSettings& settings = *EngineSettings::Current();
    const Vector3 toPoint = point - Position();
    return settings.PassPowerByPassAngleCurve.Evaluate(Angle(receiver.Position() - Position(), toPoint)) *
           settings.PassPowerByAngledPassDistanceCurve.Evaluate(Length(toPoint));
}

PlayerBase::PassOptions PlayerBase::AvailablePassTargets(PlayerSpan teammates, Vector3 /*targetGoalPosition*/) const {
    PassOptions options;
    for (PlayerBase* receiver : teammates)
        if (CanReceive(*receiver))
            AddPassOptions(*receiver, options);

    // Of two passes that score the same, the one along the ground comes first.
    SortBy(options, [](const PassOption& option) { return std::pair(-option.score, option.type); });
    // BestPassTarget takes the front element, so the highest score has to stay first.
    return options;
}

// Appends to the list, and one receiver may add several entries: each point can yield a short
// pass, a long one, both or neither.
void PlayerBase::AddPassOptions(PlayerBase& receiver, PassOptions& options) const {
    const float minimumDistance = EngineSettings::Current()->MinimumPassDistance;
    const PlayerSpan opponents = MatchManager::Current()->OpponentOf(*GameTeam).GamePlayers;
    for (const ThroughtPassPoint& point : FindPassPositions(receiver)) {
        const float distance = Distance(point.Position, Position());
        // A point must lie farther from the passer than from the receiver. One that is 6 from the
        // passer and 8 from the receiver is dropped, as the passer would be nearer to his own
        // pass.
        if (distance <= minimumDistance || distance <= Distance(point.Position, receiver.Position()))
            continue;

        const auto add = [&](PassType type) {
            options.push_back({type, point.OptionName, &receiver, point.Position, PassScore(type, point)});
        };
        const PassLanes lanes = CanSeeTarget(point.PassTypes, receiver, point.Position, opponents);
        if (lanes.canShort)
            add(PassType::ShortPass);
        // A keeper is offered the ball only along the ground.
        if (lanes.canLong && !receiver.m_isGK)
            add(PassType::LongPass);
    }
}

// A weighted sum, so the settings only have meaning relative to each other: changing one weight
// shifts the balance between all the options.
float PlayerBase::PassScore(PassType type, const ThroughtPassPoint& point) const {
    const EngineSettings& settings = *EngineSettings::Current();
    const Vector2 fieldSize = MatchManager::Current()->SizeOfField();
    // Distance from the long axis of the field: on a width of 68, z of 10 gives 24 and z of 34
    // gives 0. It is multiplied by the ball's progress, so a positive weight favours the flanks
    // more as the attack advances.
    const float width = std::abs(fieldSize.y / 2 - point.Position.z);
    return std::pow(XPower(fieldSize.x, point.Position), settings.XPowerPow) +
           (type == PassType::LongPass ? settings.PassingCrossPriority : 0) +
           width * GameTeam->BallProgress() * settings.PassingMiddlePriority +
           Distance(Position(), point.Position) * settings.PassingOptionDistanceToPriority +
           settings.PassingOptionPriorityPower * static_cast<float>(point.Priority);
}

PlayerBase::PassPoints PlayerBase::FindPassPositions(const PlayerBase& receiver) const {
    const EngineSettings& settings = *EngineSettings::Current();
    const auto enabled = std::ranges::count_if(settings.ThroughtPassOptions, &ThroughtPassOption::IsEnabled);
    // The number of enabled options must stay below PASS_POINT_COUNT; reaching it is refused as
    // well. The check does not depend on the receiver, so while it fails nobody is offered a pass.
    if (static_cast<std::size_t>(enabled) >= PASS_POINT_COUNT) {
        Log::Error("Pass points has {} on engine settings, but constantly has {} length on PlayerBase script.", enabled,
                   PASS_POINT_COUNT);
        return {};
    }

    const Vector3 receiverSoon = receiver.PredictPositionWithVelocityMod(settings.CanSeePredictPositionVelocityMod);
    const Vector3 lead = LeadFor(*this, receiver);
    // Negative when he heads for his own goal. Moving straight across gives 0, which does not
    // count as running back.
    const bool isRunningBack = receiver.Direction().x * receiver.m_toGoalXDirection < 0;
    const Vector2 fieldSize = MatchManager::Current()->SizeOfField();

    PassPoints points;
    for (const ThroughtPassOption& option : settings.ThroughtPassOptions) {
        if (!option.IsEnabled || (option.OnlyWhenRunningForward && isRunningBack))
            continue;
        const ThroughtPassPoint point(option, receiverSoon, lead, m_targetGoalNet);
        // Applied to the finished point, since the lead can carry it off the field even when the
        // receiver is well inside.
        if (BoundCheck(settings.PassingFieldBoundCheck, point.Position, fieldSize))
            points.push_back(point);
    }
    return points;
}

PlayerBase::PassLanes PlayerBase::CanSeeTarget(std::span<const PassType> passTypes, const PlayerBase& receiver,
                                               Vector3 point, PlayerSpan opponents) const {
    if (opponents.empty())
        return {true, true};

    const auto allows = [&](PassType type) { return std::ranges::find(passTypes, type) != passTypes.end(); };
    // Built once for each point, because everything it holds is the same for all opponents.
    const PassLane lane(*this, receiver, point);
    // Starts from the pass types that the point allows. Opponents can only close a lane, never
    // reopen one, so the loop may stop once both are shut, and different opponents may shut each.
    PassLanes open{allows(PassType::ShortPass), allows(PassType::LongPass)};
    for (const PlayerBase* opponent : opponents) {
        if (!open.canShort && !open.canLong)
            break;
        const PassLanes past = lane.OpenPast(*opponent);
        open = {open.canShort && past.canShort, open.canLong && past.canLong};
    }
    return open;
}

} // namespace Velmora::MatchEngine::Players
