#pragma once

#include <array>
#include <optional>
#include <string>

#include "Code/MatchEngine/Forward.h"

namespace Velmora::UI::MatchThemes {

enum class StatisticsType {
    PlayerToWatch,
    TeamPossession,
    TeamAttempts,
    TeamPassing,
    TeamRunDistance,
    PlayerBestRunDistance,
    PlayerBestDribblingDistance,
    PlayerAttemps,
    PlayerPassing,
    PlayerRating,
    PlayerBallWinning,
    TeamBallWinning,
    TeamBallLosing,
};

/// What one live statistic has to say about both sides.
struct StatisticReading {
    struct Side {
        std::string text;
        /// Whom it is about; null when it is about the whole side.
        const MatchEngine::MatchPlayer* player = nullptr;
        /// False while the figure is too small to be worth showing.
        bool isTelling = true;
    };

    /// A key of the string table.
    std::string_view label;
    /// Home, then away.
    std::array<Side, 2> sides;
};

/// Empty when it has nothing to tell yet. Throws outside a match.
std::optional<StatisticReading> ReadStatistic(StatisticsType type);

} // namespace Velmora::UI::MatchThemes
