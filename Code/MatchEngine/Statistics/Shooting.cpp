/*
 * Keeps the latest shot pending until an opposing keeper touches it or its side scores, and then
 * counts it as on target. A new shot replaces the pending one.
 */
#include "Code/MatchEngine/Statistics/Shooting.h"

#include "Code/MatchEngine/MatchManager.h"

namespace Velmora::MatchEngine::Statistics {

Shooting::Shooting(PlayerIds ids) {
    InitList(PlayerAttempt, ids);
    InitList(PlayerAttemptOnTarget, ids);
    InitList(PlayerGoal, ids);
    EventManager::Subscribe<PlayerShootEvent>(this, &Shooting::OnShoot);
    EventManager::Subscribe<KeeperHitTheBallButCouldNotControlEvent>(this, &Shooting::OnKeeperTouch);
    EventManager::Subscribe<KeeperSavesTheBallEvent>(this, &Shooting::OnKeeperTouch);
    EventManager::Subscribe<GoalEvent>(this, &Shooting::OnGoal);
}

void Shooting::Dispose() {
    EventManager::UnSubscribe<PlayerShootEvent>(this, &Shooting::OnShoot);
    EventManager::UnSubscribe<KeeperHitTheBallButCouldNotControlEvent>(this, &Shooting::OnKeeperTouch);
    EventManager::UnSubscribe<KeeperSavesTheBallEvent>(this, &Shooting::OnKeeperTouch);
    EventManager::UnSubscribe<GoalEvent>(this, &Shooting::OnGoal);
}

void Shooting::OnShoot(const PlayerShootEvent& event) {
    shooterTeamId = TeamOf(*event.Player);
    shooterId = IdOf(*event.Player);
    Count(Attempts, PlayerAttempt, *event.Player);
}

void Shooting::OnKeeperTouch(const AbstractPlayerEvent& event) {
    // The Nobody check matters: -1 differs from every keeper's team and would otherwise be used as
    // an array index.
    if (shooterTeamId != Nobody && shooterTeamId != TeamOf(*event.Player))
        CountPendingShotOnTarget();
}

void Shooting::OnGoal(const GoalEvent& event) {
    const MatchManager& match = *MatchManager::Current();
    const int scorerTeamId = match.IsAwayGoal(event.HomeOrAway) ? 1 : 0;
    // The scorer comes from the match, not from the pending shot, so a goal is credited even
    // without one. With no scorer known, no player gets it.
    if (const PlayerBase* scorer = match.GoalScorer(scorerTeamId))
        Count(PlayerGoal, IdOf(*scorer));
    // A goal for the side that did not shoot is not a shot on target.
    if (scorerTeamId == shooterTeamId)
        CountPendingShotOnTarget();
}

// Needs a pending shot. Clearing it means that a shot the keeper touches on its way in counts
// once: the goal then finds Nobody.
void Shooting::CountPendingShotOnTarget() {
    ++AttemptsOnTarget[shooterTeamId];
    Count(PlayerAttemptOnTarget, shooterId);
    shooterTeamId = shooterId = Nobody;
}

} // namespace Velmora::MatchEngine::Statistics
