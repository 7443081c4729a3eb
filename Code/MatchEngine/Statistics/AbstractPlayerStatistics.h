#pragma once

#include <array>
#include <map>
#include <span>

#include "Code/MatchEngine/Forward.h"

namespace Velmora::MatchEngine::Statistics {

/// By team id: home, then away.
template <class T>
using PerTeam = std::array<T, 2>;
/// By the id of the player's record.
template <class T>
using PerPlayer = std::map<int, T>;
using PlayerIds = std::span<const int>;

/// Base of the statistics that keep a figure for each player. They listen by address, so none is ever copied.
class AbstractPlayerStatistics {
public:
    AbstractPlayerStatistics() = default;
    AbstractPlayerStatistics(const AbstractPlayerStatistics&) = delete;

protected:
    static constexpr int Nobody = -1;

    /// Null when nobody in the match has that id.
    static const PlayerBase* GetPlayer(int id);
    static int IdOf(const PlayerBase& player);
    static int TeamOf(const PlayerBase& player);

    template <class T>
    static void InitList(PerPlayer<T>& table, PlayerIds ids) {
        table.clear();
        for (const int id : ids)
            table.try_emplace(id);
    }

    /// False, and nothing is counted, for an id that the table lacks.
    static bool Count(PerPlayer<int>& table, int id);
    static void Count(PerTeam<int>& teams, PerPlayer<int>& table, const PlayerBase& player);
};

} // namespace Velmora::MatchEngine::Statistics
