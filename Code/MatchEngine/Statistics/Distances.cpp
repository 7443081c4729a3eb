/*
 * Samples positions and hands each player's step to Add, where the subclasses decide what to keep.
 * The two vectors run in parallel, index by index.
 */
#include "Code/MatchEngine/Statistics/Distances.h"

#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Statistics {

DistanceSampler::DistanceSampler(PlayerIds ids) : players(ids.begin(), ids.end()), lastPositions(ids.size()) {
    ResetPositions();
}

void DistanceSampler::Update() {
    for (std::size_t i = 0; i < players.size(); ++i) {
        // A listed player who is not in the match is skipped and keeps his old position.
        if (const PlayerBase* player = GetPlayer(players[i])) {
            const Vector3 position = player->Position();
            // exchange stores the new position and returns the old: from (0, 0, 0) to (3, 0, 4)
            // adds 5. It happens whatever Add decides, so ground covered without the ball never
            // reaches the dribbling total later.
            Add(*player, Distance(position, std::exchange(lastPositions[i], position)));
        }
    }
}

void DistanceSampler::ResetPositions() {
    for (std::size_t i = 0; i < players.size(); ++i)
        if (const PlayerBase* player = GetPlayer(players[i]))
            lastPositions[i] = player->Position();
}

RunningDistance::RunningDistance(PlayerIds ids) : DistanceSampler(ids) {
    InitList(PlayerDistances, ids);
}

void RunningDistance::Add(const PlayerBase& player, float metres) {
    TeamDistances[TeamOf(player)] += metres;
    PlayerDistances[IdOf(player)] += metres;
}

Dribbling::Dribbling(PlayerIds ids) : DistanceSampler(ids) {
    InitList(PlayerDribbling, ids);
}

void Dribbling::Add(const PlayerBase& player, float metres) {
    // A keeper does not count while he is untouchable.
    if (player.IsHoldingBall() && !(player.IsGK() && player.IsGKUntouchable()))
        PlayerDribbling[IdOf(player)] += metres;
}

} // namespace Velmora::MatchEngine::Statistics
