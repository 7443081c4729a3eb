#pragma once

#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// The players who pass a test, in their own order.
template <class Test>
PlayerList Those(PlayerSpan players, Test test) {
    PlayerList chosen;
    for (PlayerBase* player : players)
        if (test(*player))
            chosen.push_back(player);
    return chosen;
}

/// The first few players by a key, lowest first; equals keep their order.
template <class Key>
PlayerList LowestBy(PlayerSpan players, std::size_t count, Key key) {
    PlayerList ranked(players);
    SortBy(ranked, [&](const PlayerBase* player) { return key(*player); });
    ranked.Truncate(count);
    return ranked;
}

inline PlayerList NearestTo(Vector3 point, PlayerSpan players, std::size_t count) {
    return LowestBy(players, count, [point](const PlayerBase& player) { return Distance(player.Position(), point); });
}

/// Null when there is nobody.
inline PlayerBase* PickAtRandom(PlayerSpan players) {
    return players.empty() ? nullptr : players[Random::Range(0, static_cast<int>(players.size()))];
}

} // namespace Velmora::MatchEngine::Players::Behaviours
