#pragma once

#include <string>

#include "Code/MatchEngine/Statistics/AbstractPlayerStatistics.h"
#include "Tools/HeadlessGame.h"

namespace Velmora::Tools {

/// What one simulated match came to.
struct MatchReport {
    using Pair = MatchEngine::Statistics::PerTeam<int>;

    /// One line.
    std::string ToJson() const;

    MatchSetup setup;
    bool finished = false;
    Pair rating{};
    Pair goals{};
    Pair shots{};
    Pair onTarget{};
    Pair saves{};
    Pair passes{};
    Pair completedPasses{};
    Pair possession{};
    int corners = 0;
    int throwIns = 0;
    int goalKicks = 0;
    int fouls = 0;
    int offsides = 0;       ///< Kicks that flagged a player.
    float longestStall = 0; ///< The most game seconds for which the ball stayed near one spot.
    float stallEnd = 0;     ///< When that stall ended, in the time of the trace.
    int errors = 0;
    float gameSeconds = 0;
    double cpuSeconds = 0; ///< Without the loading.
    std::uint64_t digest = 0;
};

} // namespace Velmora::Tools
