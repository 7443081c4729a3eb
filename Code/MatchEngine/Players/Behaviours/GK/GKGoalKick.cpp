/*
 * Kicks a goal kick long to one of the advanced team-mates, or keeps waiting when no receiver is
 * found.
 */
#include "Code/MatchEngine/Players/Behaviours/GK/GKGoalKick.h"

#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool GKGoalKick::Behave(bool /*isAlreadyActive*/) {
    if (!Player()->IsGoalKickHolder)
        return false;
    if (const PlayerBase* receiver = FindAOpponentToPass())
        KickLongTo(*receiver);
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
