#pragma once

#include "Code/MatchEngine/Statistics/AbstractPlayerStatistics.h"

namespace Velmora::MatchEngine::Statistics {

/// A loose ball still belongs to the side that held it last.
class Possesioning {
public:
    explicit Possesioning(const Ball& ball) : ball(ball) {}

    void Update();

    PerTeam<float> teams{};         ///< Seconds.
    PerTeam<int> TeamPositioning{}; ///< Percent; both 0 before the first sample.

private:
    const Ball& ball;
};

} // namespace Velmora::MatchEngine::Statistics
