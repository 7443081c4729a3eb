/*
 * Keeps a player between an opposing forward and his own goal while his side attacks. The forward
 * is chosen when the behaviour starts and followed until it ends.
 */
#include "Code/MatchEngine/Players/Behaviours/MarkTheLastGuy.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float TO_GOAL_NET_FACTOR = 5; // metres
constexpr float MIN_BALL_PROGRESS = 0.5F;
constexpr float TEAMMATE_CLEARANCE = 3;

} // namespace

bool MarkTheLastGuy::Behave(bool isAlreadyActive) {
    if (!ShouldIAttackWhenNotHoldingTheBall() || BallProgress() < MIN_BALL_PROGRESS)
        return false;
    if (!isAlreadyActive)
        targetPlayer = ShouldIBeware(false);
    if (!targetPlayer)
        return false;

    Player()->CurrentAct = Acts::MarkTheLastGuy;
    const Vector3 forward = targetPlayer->Position();
    // Five metres from the forward toward the goal: a forward at x 40 and a goal at x 0 on the
    // same z give x 35.
    Vector3 point = forward + Normalized(goalNet->Position() - forward) * TO_GOAL_NET_FACTOR;
    Player()->AvoidMarkers(teammates, point, TEAMMATE_CLEARANCE);
    Player()->FocusToBall(deltaTime, *ball);
    Player()->MoveTo(deltaTime, point, false, MovementType::BestHeCanDo);
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
