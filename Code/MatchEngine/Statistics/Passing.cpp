/*
 * Remembers the last passer until somebody controls the ball, then settles whether the pass
 * arrived. A second pass before that replaces the first, which stays counted as played but not
 * completed.
 */
#include "Code/MatchEngine/Statistics/Passing.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Maths.h"

namespace Velmora::MatchEngine::Statistics {

Passing::Passing(PlayerIds ids) {
    InitList(PlayerPassing, ids);
    InitList(PlayerSuccesfulPasses, ids);
    EventManager::Subscribe<PlayerPassEvent>(this, &Passing::OnPass);
    EventManager::Subscribe<PlayerCrossEvent>(this, &Passing::OnPass);
    EventManager::Subscribe<PlayerControlBallEvent>(this, &Passing::OnControl);
}

void Passing::Dispose() {
    EventManager::UnSubscribe<PlayerPassEvent>(this, &Passing::OnPass);
    EventManager::UnSubscribe<PlayerCrossEvent>(this, &Passing::OnPass);
    EventManager::UnSubscribe<PlayerControlBallEvent>(this, &Passing::OnControl);
}

void Passing::OnPass(const AbstractPlayerEvent& event) {
    passerTeamId = TeamOf(*event.Player);
    passerId = IdOf(*event.Player);
    Log::Info("Process Pass: {}", passerId);
    ++Passes[passerTeamId];
    // An unknown id has already counted for the side; the log then lists the ids the table does
    // know.
    if (Count(PlayerPassing, passerId))
        return;

    Log::Error("Pass failed.");
    Log::Error("Passer id : {}", passerId);
    for (const auto& [id, count] : PlayerPassing)
        Log::Error("{}", id);
}

void Passing::OnControl(const PlayerControlBallEvent& event) {
    // With no pass pending the id is -1, which matches no side, so a plain control adds nothing.
    if (passerTeamId == TeamOf(*event.Player)) {
        ++SuccesfulPasses[passerTeamId];
        Count(PlayerSuccesfulPasses, passerId);
    }
    // 7 of 9 passes give 78. The zero check avoids dividing by zero for a side that has not passed
    // yet.
    for (const int side : {0, 1})
        PassingPercentage[side] = Passes[side] == 0 ? 0 : RoundToInt(SuccesfulPasses[side] * 100.0F / Passes[side]);
    // Cleared whichever side took the ball, so one pass is settled once.
    passerTeamId = passerId = Nobody;
}

} // namespace Velmora::MatchEngine::Statistics
