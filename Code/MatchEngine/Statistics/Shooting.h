#pragma once

#include "Code/MatchEngine/Events/BallEvents.h"
#include "Code/MatchEngine/Events/PlayerEvents.h"
#include "Code/MatchEngine/Statistics/AbstractPlayerStatistics.h"

namespace Velmora::MatchEngine::Statistics {

/// A shot is on target when it goes in or the opposing keeper gets a touch.
class Shooting : public AbstractPlayerStatistics {
public:
    explicit Shooting(PlayerIds ids);
    void Dispose();

    PerTeam<int> Attempts{};
    PerTeam<int> AttemptsOnTarget{};
    PerPlayer<int> PlayerAttempt;
    PerPlayer<int> PlayerAttemptOnTarget;
    PerPlayer<int> PlayerGoal;

private:
    void OnShoot(const PlayerShootEvent& event);
    void OnKeeperTouch(const AbstractPlayerEvent& event);
    void OnGoal(const GoalEvent& event);
    void CountPendingShotOnTarget();

    int shooterTeamId = Nobody;
    int shooterId = Nobody;
};

} // namespace Velmora::MatchEngine::Statistics
