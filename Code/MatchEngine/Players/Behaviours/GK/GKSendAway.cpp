/*
 * Has the keeper turn to a receiver picked at the start and kick the ball to him.
 */
#include "Code/MatchEngine/Players/Behaviours/GK/GKSendAway.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool GKSendAway::Behave(bool isAlreadyActive) {
    if (Player()->IsGoalKickHolder || Player()->IsGKUntouchable() || !Player()->IsHoldingBall())
        return false;
    if (!isAlreadyActive)
        target = FindAOpponentToPass();
    if (!target)
        return false;

    if (TurnTo(target->Position())) {
        ball->Hold(*Player());
        Player()->Cross(target->Position());
        // With no target left, the next call as an active behaviour returns false and ends it.
        target = nullptr;
    }
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
