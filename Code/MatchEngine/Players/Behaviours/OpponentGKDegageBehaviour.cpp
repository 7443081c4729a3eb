/*
 * Puts the player into the waiting shape while the other keeper has the ball under protection, and
 * declines otherwise.
 */
#include "Code/MatchEngine/Players/Behaviours/OpponentGKDegageBehaviour.h"

#include "Code/Data/Curve.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool OpponentGKDegageBehaviour::Behave(bool /*isAlreadyActive*/) {
    // Built on the first call, then shared by every player.
    static const Curve movementCurve{{5, 0}, {15, 1}, {25, 2}};
    if (!IsOpponentGoalKeeperHasTheBallWithProtection())
        return false;
    TakeShape(TeamBehaviour::WaitingForOpponentGK, movementCurve);
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
