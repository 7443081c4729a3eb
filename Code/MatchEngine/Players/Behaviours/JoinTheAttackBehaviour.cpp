/*
 * Moves a player without the ball up from his slot toward the ball and the offside line. The point
 * is worked out once, when the behaviour starts, and kept in tacticalPosition; later calls recheck
 * the conditions and steer toward it. The behaviour ends when MoveTo returns true.
 */
#include "Code/MatchEngine/Players/Behaviours/JoinTheAttackBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Tactics/TeamTactics.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float MIN_BALL_PROGRESS = 0.5F;
constexpr float SPRINT_BALL_PROGRESS = 0.55F;
constexpr float GUARD_FIELD_PROGRESS = 0.35F;
constexpr float GOAL_LINE_MARGIN = 1;
constexpr float TEAMMATE_CLEARANCE = 5;

} // namespace

bool JoinTheAttackBehaviour::Behave(bool isAlreadyActive) {
    if (!ShouldIAttackWhenNotHoldingTheBall() || Player()->CaughtInOffside() || BallProgress() < MIN_BALL_PROGRESS)
        return false;

    const Vector3 position = Player()->Position();
    if (!isAlreadyActive) {
        // Tested a step ahead of him toward goal, and only at the start, so this check does not
        // stop a run under way.
        if (PlayerBase::IsPositionOffside(position + Player()->GoalDirection(), *targetGoalNet, offsideLine).isOffside)
            return false;
        tacticalPosition = AttackingPosition();
    }
    if (!CanIJoinAttack() || IsTheBallGoingOutside() || position.x < GOAL_LINE_MARGIN ||
        position.x > fieldEndX - GOAL_LINE_MARGIN)
        return false;

    // Shifts the stored point itself, so the change carries over to the next call.
    Player()->AvoidMarkers(teammates, tacticalPosition, TEAMMATE_CLEARANCE);
    Player()->CurrentAct = Acts::JoinTheAttack;
    const MovementType pace = BallProgress() < SPRINT_BALL_PROGRESS ? MovementType::Normal : MovementType::BestHeCanDo;
    return !Player()->MoveTo(deltaTime, tacticalPosition, true, pace);
}

bool JoinTheAttackBehaviour::CanIJoinAttack() {
    if (AmITheChaser().result != BallChasingResult::None)
        return false;
    // Up to 0.35 of the field he goes without looking; further up, an opponent to beware of holds
    // him back.
    return Player()->PlayerFieldProgress() <= GUARD_FIELD_PROGRESS || !ShouldIBeware(false);
}

Vector3 JoinTheAttackBehaviour::AttackingPosition() const {
    const float progress = BallProgress();
    const float metreBack = -goalNet->Direction().x;
    // With the ball at x 60, the line at 80, Direction().x 1, progress 0.6 and a percentage of
    // 0.5, this is Lerp(59, 79, 0.3), or 65.
    const float line =
        Lerp(ball->Position().x + metreBack, offsideLine + metreBack, progress * ballToOffsideLinePercentage);
    const float pull =
        joinPower * Player()->GameTeam->Team->TeamTactics->JoinAttackPowerByFieldProgressCurve.Evaluate(progress);

    Vector3 position = TacticalSlot(nullptr);
    // Only x is pulled toward the line, so he keeps the width of his slot until the final blend
    // toward goal.
    position.x = Lerp(position.x, line, pull);
    return Lerp(position, targetGoalNet->Position(),
                EngineSettings::Current()->JoinTheAttackCurves.at(ToInt(curve)).Evaluate(progress));
}

} // namespace Velmora::MatchEngine::Players::Behaviours
