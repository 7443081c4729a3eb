#pragma once

#include <array>
#include <optional>
#include <string>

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
    static constexpr int NoPlayer = -1;

    struct Side {
        std::string text;
        /// The record id of whom it is about, unless it is about the whole side.
        int playerId = NoPlayer;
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
