/*
 * Gives the statistics their common lookups, from id to player and back, and counting by side and
 * by player.
 */
#include "Code/MatchEngine/Statistics/AbstractPlayerStatistics.h"

#include "Code/Database/PlayerEntry.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Statistics {

const PlayerBase* AbstractPlayerStatistics::GetPlayer(int id) {
    // A linear scan on each call; the first match wins.
    for (const PlayerBase* player : MatchManager::AllPlayers())
        if (IdOf(*player) == id)
            return player;
    return nullptr;
}

int AbstractPlayerStatistics::IdOf(const PlayerBase& player) {
    return player.MatchPlayer->Player->id;
}

int AbstractPlayerStatistics::TeamOf(const PlayerBase& player) {
    return player.GameTeam->TeamId;
}

bool AbstractPlayerStatistics::Count(PerPlayer<int>& table, int id) {
    const auto entry = table.find(id);
    // Looks up with find, since operator[] would add a row for an unknown id.
    if (entry == table.end())
        return false;
    ++entry->second;
    return true;
}

void AbstractPlayerStatistics::Count(PerTeam<int>& teams, PerPlayer<int>& table, const PlayerBase& player) {
    // The side is counted even when the table lacks the player. The team id indexes a two-element
    // array, so it must be 0 or 1.
    ++teams[TeamOf(player)];
    Count(table, IdOf(player));
}

} // namespace Velmora::MatchEngine::Statistics
