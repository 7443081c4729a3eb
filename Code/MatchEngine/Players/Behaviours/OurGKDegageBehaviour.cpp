/*
 * Puts the player into the waiting shape while his own keeper has the ball under protection, and
 * declines otherwise.
 */
#include "Code/MatchEngine/Players/Behaviours/OurGKDegageBehaviour.h"

#include "Code/Data/Curve.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool OurGKDegageBehaviour::Behave(bool /*isAlreadyActive*/) {
    // Reaches 2 at 15, well before the other keeper's curve does.
    static const Curve movementCurve{{5, 0}, {10, 1}, {15, 2}};
    if (!IsOurGoalKeeperHasTheBallWithProtection())
        return false;
    TakeShape(TeamBehaviour::WaitingForTeamGK, movementCurve);
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
