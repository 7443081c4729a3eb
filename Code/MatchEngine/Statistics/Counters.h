/*
 * Holds running totals that event handlers raise and others read directly. The per-player counters
 * share the base's Count, so each handler only names its two tables.
 */
#pragma once

#include "Code/MatchEngine/Events/BallEvents.h"
#include "Code/MatchEngine/Events/PlayerEvents.h"
#include "Code/MatchEngine/Statistics/AbstractPlayerStatistics.h"

// The statistics that only count events.
namespace Velmora::MatchEngine::Statistics {

class Corners {
public:
    Corners();
    // A copy would have its own address, which was never subscribed, and so would stop counting.
    Corners(const Corners&) = delete;
    void Dispose();

    PerTeam<int> CornerCount{}; ///< For the side that takes them.

private:
    void OnCorner(const CornerEvent& event);
};

class BallWinning : public AbstractPlayerStatistics {
public:
    explicit BallWinning(PlayerIds ids);
    void Dispose();

    PerTeam<int> Winnings{};
    // Has a row for each id given to the constructor, starting at 0.
    PerPlayer<int> PlayerBallWinning;

private:
    // Dereferences the event's player, so he must not be null. One whose id was not listed counts
    // for his side only.
    void OnWin(const AbstractPlayerEvent& event) { Count(Winnings, PlayerBallWinning, *event.Player); }
};

class BallLosing : public AbstractPlayerStatistics {
public:
    explicit BallLosing(PlayerIds ids);
    void Dispose();

    PerTeam<int> Losing{};
    PerPlayer<int> PlayerBallLosing;

private:
    void OnLoss(const AbstractPlayerEvent& event) { Count(Losing, PlayerBallLosing, *event.Player); }
};

/// Every touch of a keeper counts, held or not.
class Saves : public AbstractPlayerStatistics {
public:
    explicit Saves(PlayerIds ids);
    void Dispose();

    PerTeam<int> BallSaves{};
    PerPlayer<int> PlayerBallSave;

private:
    void OnSave(const AbstractPlayerEvent& event) { Count(BallSaves, PlayerBallSave, *event.Player); }
};

} // namespace Velmora::MatchEngine::Statistics
