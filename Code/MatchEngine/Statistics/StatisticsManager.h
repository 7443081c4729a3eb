#pragma once

#include "Code/MatchEngine/Statistics/Counters.h"
#include "Code/MatchEngine/Statistics/Distances.h"
#include "Code/MatchEngine/Statistics/Passing.h"
#include "Code/MatchEngine/Statistics/Possesioning.h"
#include "Code/MatchEngine/Statistics/Shooting.h"

namespace Velmora::MatchEngine::Statistics {

/// Everything that is counted in one match.
class StatisticsManager {
public:
    StatisticsManager(PlayerIds ids, const Ball& ball);

    /// Samples distances and possession over one physics step.
    void Update();
    /// Call after placing players, so that the jump is not counted as running.
    void ResetPositions();
    /// To one decimal. It has no upper limit.
    float PlayerRating(int id) const;
    /// Stops listening; call it before letting go of the manager.
    void Dispose();

    static inline bool HasInstance = false;

    // They subscribe in this order.
    RunningDistance runningDistance;
    Possesioning possesioning;
    Passing passing;
    Shooting shooting;
    Dribbling dribbling;
    Corners corners;
    BallWinning ballWinning;
    BallLosing ballLosing;
    Saves saves;
};

} // namespace Velmora::MatchEngine::Statistics

namespace Velmora::MatchEngine {
using Statistics::StatisticsManager;
}
