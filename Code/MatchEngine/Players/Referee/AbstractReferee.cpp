/*
 * Supplies what officials share: construction as a player, a refusal to list behaviours, and a
 * movement step that reports whether play is on.
 */
#include "Code/MatchEngine/Players/Referee/AbstractReferee.h"

#include <stdexcept>

namespace Velmora::MatchEngine::Players::Referee {

AbstractReferee::AbstractReferee(std::shared_ptr<MatchEngine::MatchPlayer> matchPlayer, MatchEngine::GameTeam* gameTeam,
                                 std::shared_ptr<Material> kitMaterial)
    : PlayerBase(gameTeam, std::move(matchPlayer), std::move(kitMaterial)) {}

const BehaviourList& AbstractReferee::Behaviours() {
    throw std::logic_error("An official has no behaviours.");
}

bool AbstractReferee::FollowPlay(MatchStatus matchStatus, float deltaTime) {
    // Runs before the status check, so an official still moves during an interruption while Stop
    // slows him down.
    ProcessMovement(0, deltaTime);
    const bool isPlaying = HasFlag(matchStatus, MatchStatus::Playing);
    if (!isPlaying)
        Stop(deltaTime);
    return isPlaying;
}

} // namespace Velmora::MatchEngine::Players::Referee
