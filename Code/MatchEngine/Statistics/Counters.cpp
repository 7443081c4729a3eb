/*
 * Connects each counter to its events on construction and disconnects it in Dispose. The
 * subscriptions hold the object's address, so Dispose must run before the object goes away, and
 * must name the same event and handler pairs as the constructor.
 */
#include "Code/MatchEngine/Statistics/Counters.h"

#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"

namespace Velmora::MatchEngine::Statistics {

Corners::Corners() {
    EventManager::Subscribe<CornerEvent>(this, &Corners::OnCorner);
}

void Corners::Dispose() {
    EventManager::UnSubscribe<CornerEvent>(this, &Corners::OnCorner);
}

void Corners::OnCorner(const CornerEvent& event) {
    // The event tells the part of the field, not the side, so the current match is asked who
    // attacks there. A match must therefore be running.
    ++CornerCount[MatchManager::Current()->AttackingTeamAt(event.Part).TeamId];
}

BallWinning::BallWinning(PlayerIds ids) {
    // Filled before subscribing, so that the first event already finds its rows.
    InitList(PlayerBallWinning, ids);
    EventManager::Subscribe<PlayerWinTheBallEvent>(this, &BallWinning::OnWin);
}

void BallWinning::Dispose() {
    EventManager::UnSubscribe<PlayerWinTheBallEvent>(this, &BallWinning::OnWin);
}

BallLosing::BallLosing(PlayerIds ids) {
    InitList(PlayerBallLosing, ids);
    EventManager::Subscribe<PlayerLossTheBallEvent>(this, &BallLosing::OnLoss);
}

void BallLosing::Dispose() {
    EventManager::UnSubscribe<PlayerLossTheBallEvent>(this, &BallLosing::OnLoss);
}

Saves::Saves(PlayerIds ids) {
    InitList(PlayerBallSave, ids);
    EventManager::Subscribe<KeeperSavesTheBallEvent>(this, &Saves::OnSave);
    // Both keeper events share one handler, so each of them adds one save.
    EventManager::Subscribe<KeeperHitTheBallButCouldNotControlEvent>(this, &Saves::OnSave);
}

void Saves::Dispose() {
    EventManager::UnSubscribe<KeeperSavesTheBallEvent>(this, &Saves::OnSave);
    EventManager::UnSubscribe<KeeperHitTheBallButCouldNotControlEvent>(this, &Saves::OnSave);
}

} // namespace Velmora::MatchEngine::Statistics
