#pragma once

#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine {

/// The nearest of the players who pass the test, or null. The first of equals wins.
template <std::predicate<const PlayerBase&> Test>
PlayerBase* NearestPlayer(PlayerSpan players, Vector3 point, Test isEligible) {
    PlayerBase* nearest = nullptr;
    for (PlayerBase* player : players)
        if (isEligible(*player) &&
            (!nearest || Distance(player->Position(), point) < Distance(nearest->Position(), point)))
            nearest = player;
    return nearest;
}

inline PlayerBase* NearestPlayer(PlayerSpan players, Vector3 point) {
    return NearestPlayer(players, point, [](const PlayerBase&) { return true; });
}

/// Null for a side without one.
inline PlayerBase* FindKeeper(PlayerSpan players) {
    const auto keeper = std::ranges::find_if(players, &PlayerBase::IsGK);
    return keeper == players.end() ? nullptr : *keeper;
}

} // namespace Velmora::MatchEngine
