#pragma once

#include <algorithm>

namespace Velmora::UI::Utilities {

/// How full a team's rating bar is. It covers the ratings that teams really have, in steps of three points.
constexpr float OverallFill(int overall) {
    constexpr int Lowest = 60;
    constexpr int Highest = 84;
    constexpr int PointsPerStep = 3;
    constexpr float LowestFill = 0.21F;
    constexpr float FillPerStep = 0.1F;

    const int steps = (std::clamp(overall, Lowest, Highest) - Lowest) / PointsPerStep;
    return LowestFill + FillPerStep * static_cast<float>(steps);
}

} // namespace Velmora::UI::Utilities
