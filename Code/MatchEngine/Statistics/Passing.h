#pragma once

#include "Code/MatchEngine/Events/PlayerEvents.h"
#include "Code/MatchEngine/Statistics/AbstractPlayerStatistics.h"

namespace Velmora::MatchEngine::Statistics {

/// A pass or cross succeeds when the next outfield player to control the ball is of the same side.
class Passing : public AbstractPlayerStatistics {
public:
    explicit Passing(PlayerIds ids);
    void Dispose();

    PerTeam<int> Passes{};
    PerTeam<int> SuccesfulPasses{};
    PerTeam<int> PassingPercentage{};
    PerPlayer<int> PlayerPassing;
    PerPlayer<int> PlayerSuccesfulPasses;

private:
    void OnPass(const AbstractPlayerEvent& event);
    void OnControl(const PlayerControlBallEvent& event);

    int passerTeamId = Nobody;
    int passerId = Nobody;
};

} // namespace Velmora::MatchEngine::Statistics
