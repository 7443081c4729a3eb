/*
 * Carries the ball along with the player who holds it. Up checks that he holds it and that play
 * allows it, then chooses a follow speed and the carry point for his situation, and leaves the
 * move itself to the ball. It reads the player without a check, so SetPlayer must have come first.
 */
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/Behaviours/ChipShootingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/CrossingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/PassingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/ShootingBehaviour.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Players/PlayerController/CodeBasedController.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"

namespace Velmora::MatchEngine::Players::PlayerController {

using namespace Behaviours;
using Situation = PlayerBallPoint::Situation;

namespace {

// A ball at 0.3 m follows at 0.7; from 0.6 m upward the speed stays at 0.4, so it keeps coming
// down.
constexpr float MIN_FOLLOW_SPEED = 0.4F;

bool IsLiningUpKick(const PlayerBase& player) {
    return player.ActiveBehaviourAs<ChipShootingBehaviour>() || player.ActiveBehaviourAs<ShootingBehaviour>() ||
           player.ActiveBehaviourAs<PassingBehaviour>() || player.ActiveBehaviourAs<CrossingBehaviour>();
}

// The throw-in is tested first and so wins for a keeper too. A keeper who takes a goal kick is
// treated as Normal, even while untouchable.
Situation SituationOf(const PlayerBase& holder) {
    if (holder.IsThrowHolder)
        return Situation::ThrowIn;
    return holder.IsGK() && holder.IsGKUntouchable() && !holder.IsGoalKickHolder ? Situation::GK : Situation::Normal;
}

} // namespace

void CodeBasedController::Up(float dT, MatchStatus matchStatus, Ball& ball) {
    const PlayerBase& player = *basePlayer;
    // Outside play only the taker of a throw-in goes on carrying the ball.
    if (!player.IsHoldingBall() || (matchStatus != MatchStatus::Playing && !player.IsThrowHolder))
        return;

    // A high ball that is about to be played first time comes down to the feet slowly, so that it is met in the air.
    const float followSpeed = IsLiningUpKick(player) ? Clamp(1 - ball.Position().y, MIN_FOLLOW_SPEED, 1) : 1;
    const PlayerBallPoint& ballPoint = *playerAnimator->ballPoint;
    const Situation situation = SituationOf(player);
    ball.HolderBehave(ballPoint.GetPosition(situation), ballPoint.GetRotation(situation), dT, followSpeed);
}

} // namespace Velmora::MatchEngine::Players::PlayerController
