/*
 * Turns a running match into a CSV table: the constructor writes the header, and Sample adds the
 * rows that have fallen due since the last call. The row count doubles as the clock, so the time
 * column advances evenly whatever the frame rate.
 */
#include "Tools/MatchSim/MatchTrace.h"

#include "Code/Data/TeamFormation.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::Tools {

using namespace MatchEngine;

namespace {
constexpr float RowsPerSecond = 10;
}

MatchTrace::MatchTrace(const std::string& path) : file(path) {
    if (!file)
        throw std::runtime_error(fmt::format("Cannot write the trace to \"{}\".", path));
    file << "time,minute,status,holder,ballX,ballY,ballZ";
    for (int id = 0; id < 2 * SquadSize; ++id)
        file << fmt::format(",x{0},z{0}", id);
    file << '\n';
}

void MatchTrace::Sample(const MatchManager& match, float gameSeconds) {
    // Row n is due at n / 10 seconds. With `rows` at 3, a call at 0.52 writes the rows for 0.3,
    // 0.4 and 0.5, all with the positions of this moment.
    for (; rows / RowsPerSecond <= gameSeconds; ++rows)
        WriteRow(match, rows / RowsPerSecond);
}

void MatchTrace::WriteRow(const MatchManager& match, float time) {
    const PlayerBase* holder = match.ball->HolderPlayer();
    const Vector3 ball = match.ball->Position();
    file << fmt::format("{:.1f},{:.2f},{},{},{:.2f},{:.2f},{:.2f}", time, match.minutes(), ToInt(match.MatchFlags),
                        holder ? holder->MatchPlayer->Player->id : -1, ball.x, ball.y, ball.z);
    for (const PlayerBase* player : MatchManager::AllPlayers())
        file << fmt::format(",{:.2f},{:.2f}", player->Position().x, player->Position().z);
    file << '\n';
}

} // namespace Velmora::Tools
