/*
 * Decides by chance whether a tackle is also a foul, as a side effect of building its payload, and
 * reports the foul to the current match, which must exist by then.
 */
#include "Code/MatchEngine/Events/PlayerEvents.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"
#include "Scripts/NoxPenaltyAvoider.h"

namespace Velmora::MatchEngine::Events {

namespace {
constexpr float FoulChance = 0.45F;
}

PlayerTackledEvent::PlayerTackledEvent(PlayerBase* player) : AbstractPlayerEvent(player) {
    // With rolls spread evenly over 0..1, a roll of 0.30 goes on towards a foul, while 0.45 or
    // more leaves a plain tackle.
    if (Random::Value() >= FoulChance)
        return;

    MatchManager& match = *MatchManager::Current();
    const NoxPenaltyAvoider* avoider = Scenes::Find<NoxPenaltyAvoider>();
    // Without an avoider in the scene nothing can veto the foul. The veto looks at the ball's
    // position, whereas the foul is given where the player stands.
    if (avoider && !avoider->canMakeFault(match.ball->Position())) {
        Log::Info("Evitou penalty");
        return;
    }
    match.Foul(FoulType::Foul, player->Position(), *player->GameTeam, Positions::ParametersCount);
}

} // namespace Velmora::MatchEngine::Events
