/*
 * Chips the ball at goal when the last opponent has left enough room behind him. Angle, room and
 * aim are checked only when the behaviour starts. Later calls keep that aim and go on squaring up
 * until SquareUp returns true, and then Chip shoots and raises the event.
 */
#include "Code/MatchEngine/Players/Behaviours/ChipShootingBehaviour.h"

#include "Code/MatchEngine/Events/PlayerEvents.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float MAX_CHIP_ANGLE = 45;
constexpr float CHIP_DISTANCE_MOD = 1.4F;
constexpr float CHIP_SHOT_POWER_DIVIDER = 2.7F;
constexpr float MIN_CHIP_SHO0T_DISTANCE = 18;

/// By his field progress: the upward speed that is added, as a share of the shot's.
const AnimationCurve POWER_BY_BALL_PROGRESS_CURVE{{0, 0.8F}, {0.7F, 0.6F}, {0.8F, 0.45F}, {0.9F, 0.25F}, {1, 0.15F}};

} // namespace

bool ChipShootingBehaviour::Behave(bool isAlreadyActive) {
    if (!Player()->IsHoldingBall())
        return false;
    if (!isAlreadyActive) {
        const float angle = Angle(targetGoalNet->Position() - Player()->Position(), goalNet->Direction());
        if (!CanShoot() || angle > MAX_CHIP_ANGLE || !IsGoalNetAvailableForChipShoot() || !TakeAim())
            return false;
    }

    Log::Info("Chip Shoot => {}", aim.shootingTarget);
    if (SquareUp())
        Chip();
    return true;
}

bool ChipShootingBehaviour::IsGoalNetAvailableForChipShoot() const {
    const Vector3 goal = targetGoalNet->Position();
    // The empty check must come before the search below, since std::ranges::min needs at least one
    // element.
    if (Distance(Player()->Position(), goal) < MIN_CHIP_SHO0T_DISTANCE || opponents.empty())
        return false;

    const auto depth = [this](const PlayerBase* opponent) { return opponent->XPower(fieldEndX, opponent->Position()); };
    const Vector3 lastMan = std::ranges::min(opponents, {}, depth)->Position();
    // With the last man 10 m from goal, the shooter must be less than 14 m from him.
    return Distance(Player()->Position(), lastMan) < Distance(lastMan, goal) * CHIP_DISTANCE_MOD;
}

void ChipShootingBehaviour::Chip() const {
    const Vector3 shot = ShotVelocity();
    const float lift = POWER_BY_BALL_PROGRESS_CURVE.Evaluate(Player()->PlayerFieldProgress());
    // The lift is a share of the shot's own length, and the divider then slows the whole. At
    // progress 0.8 a shot of 27 gains 12.15 upward, which leaves 10 along the shot and 4.5 up.
    Player()->Shoot((shot + Axis::Up * lift * Length(shot)) / CHIP_SHOT_POWER_DIVIDER);
    EventManager::Trigger(PlayerChipShootEvent(Player()));
}

} // namespace Velmora::MatchEngine::Players::Behaviours
