/*
 * Sends the player to his tactical slot; it claims every tick it is given, whatever he or his side
 * is doing.
 */
#include "Code/MatchEngine/Players/Behaviours/TacticalPositioningBehaviour.h"

#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool TacticalPositioningBehaviour::Behave(bool /*isAlreadyActive*/) {
    Player()->CurrentAct = Acts::TacticalPositioning;
    SetTargetPosition(TacticalSlot(Player()->MarkingTarget));

    // While the opposing keeper is awaited he runs at his best, whatever the distance.
    const bool mustRegroup = teamBehaviour == TeamBehaviour::WaitingForOpponentGK;
    TakeUp(TargetClearOfTeammates(),
           mustRegroup ? MovementType::BestHeCanDo : RequiredMovementType(Player()->Position(), targetPosition()));
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
