/*
 * Turns the running match's statistics into a pair of texts, home and away, for display.
 * ReadStatistic asks Describe for a label, a pointer to a SideReader method and a rule, then runs
 * that same method on a fresh reader for either team. Player statistics pick one player through
 * Best, or by a draw for PlayerToWatch, and carry his id beside the text. The two isTelling flags,
 * joined under the rule, decide whether the caller gets a reading or an empty optional.
 */
#include "Code/UI/MatchThemes/StatisticReading.h"

#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Code/MatchEngine/Statistics/UI/MatchStatistics.h"
#include "Platform/Core/Random.h"

namespace Velmora::UI::MatchThemes {

using MatchEngine::GameTeam;
using MatchEngine::MatchManager;
using MatchEngine::MatchPlayer;
using MatchEngine::StatisticsManager;
using MatchEngine::Statistics::PerPlayer;
using MatchEngine::UI::MatchStatistics;

namespace {

using Side = StatisticReading::Side;

constexpr int PlayersWorthWatching = 4;
constexpr float ShortestRunShown = 100;
constexpr float ShortestDribbleShown = 10;

// Null stands for the whole side and gives NoPlayer, which lets Count and Share serve team and
// player figures alike.
int IdOf(const MatchPlayer* player) {
    return player ? player->Player->id : StatisticReading::NoPlayer;
}

// A player without an entry counts as zero, so Best can score the whole side before anyone has a
// figure.
template <class T>
T Of(const PerPlayer<T>& table, const MatchPlayer* player) {
    const auto entry = table.find(IdOf(player));
    return entry == table.end() ? T{} : entry->second;
}

/// Reads each statistic for one side.
class SideReader {
public:
    // The order of GamePlayers is kept, as it settles ties in Best. An empty side is refused here
    // because Best dereferences its result and PlayerToWatch indexes the list without a check.
    SideReader(const StatisticsManager& statistics, const GameTeam& team) : statistics(statistics), id(team.TeamId) {
        for (const MatchEngine::PlayerBase* player : team.GamePlayers)
            players.push_back(player->MatchPlayer.get());
        if (players.empty())
            throw std::logic_error("The side has no players.");
    }

    Side PlayerToWatch() const {
        // Sorts a copy, best overall first, with equals left in team order. The draw's bound is 4,
        // or the size of a smaller side: three players give 3. Being a draw, it may name another
        // player on the next call.
        std::vector<const MatchPlayer*> best = players;
        std::ranges::stable_sort(best, std::greater{}, [](const MatchPlayer* one) { return one->Player->Overall(); });
        const MatchPlayer* player = best[Random::Range(0, std::min<int>(PlayersWorthWatching, std::ssize(best)))];
        Log::Info("{}{}", id == 0 ? "[PlayerToWatch] HomeTeam : " : "[PlayerToWatch] AwayTeam : ", IdOf(player));
        return {fmt::format("{} cm", player->Player->height), IdOf(player)};
    }

    // TeamId serves as the index into the per-team tables. The sign comes first, so 55 reads %55.
    Side Possession() const { return {fmt::format("%{}", statistics.possesioning.TeamPositioning[id])}; }
    Side RunDistance() const {
        return {MatchStatistics::LocalizedDistance(statistics.runningDistance.TeamDistances[id])};
    }
    Side BallWinning() const { return Count(statistics.ballWinning.Winnings[id]); }
    Side BallLosing() const { return Count(statistics.ballLosing.Losing[id]); }
    Side BestRunner() const { return Furthest(statistics.runningDistance.PlayerDistances, ShortestRunShown); }
    Side BestDribbler() const { return Furthest(statistics.dribbling.PlayerDribbling, ShortestDribbleShown); }

    Side Attempts() const {
        const int attempts = statistics.shooting.Attempts[id];
        return {.text = fmt::format("{} / {}", attempts, statistics.shooting.AttemptsOnTarget[id]),
                .isTelling = attempts > 0};
    }

    Side Passing() const { return Share(statistics.passing.SuccesfulPasses[id], statistics.passing.Passes[id]); }

    Side BestShooter() const {
        const PerPlayer<int>& attempts = statistics.shooting.PlayerAttempt;
        const PerPlayer<int>& onTarget = statistics.shooting.PlayerAttemptOnTarget;
        // Pairs compare by sum first, then by shots on target. Three attempts with two on target
        // and four with one both sum to 5; the first wins on 2 against 1 and reads 2/3.
        const MatchPlayer* player = Best([&](const MatchPlayer* one) {
            return std::pair(Of(attempts, one) + Of(onTarget, one), Of(onTarget, one));
        });
        return Share(Of(onTarget, player), Of(attempts, player), player);
    }

    Side BestPasser() const {
        const PerPlayer<int>& passes = statistics.passing.PlayerPassing;
        const PerPlayer<int>& completed = statistics.passing.PlayerSuccesfulPasses;
        // Equal sums go to the player with fewer passes, hence the minus. Nine of nine and eight
        // of ten both sum to 18; -9 beats -10, so 9/9 is shown.
        const MatchPlayer* player = Best(
            [&](const MatchPlayer* one) { return std::pair(Of(passes, one) + Of(completed, one), -Of(passes, one)); });
        return Share(Of(completed, player), Of(passes, player), player);
    }

    Side BestRated() const {
        const auto rating = [this](const MatchPlayer* one) { return statistics.PlayerRating(IdOf(one)); };
        const MatchPlayer* player = Best(rating);
        return {fmt::format("{}", rating(player)), IdOf(player)};
    }

    Side BestBallWinner() const {
        const PerPlayer<int>& winnings = statistics.ballWinning.PlayerBallWinning;
        const MatchPlayer* player = Best([&](const MatchPlayer* one) { return Of(winnings, one); });
        return Count(Of(winnings, player), player);
    }

private:
    static Side Count(int count, const MatchPlayer* player = nullptr) {
        return {std::to_string(count), IdOf(player), count != 0};
    }

    // Judged by the whole: 0/5 is telling, 0/0 is not.
    static Side Share(int part, int whole, const MatchPlayer* player = nullptr) {
        return {fmt::format("{}/{}", part, whole), IdOf(player), whole > 0};
    }

    // The limit is inclusive. The leader is named even below it, and isTelling alone marks the
    // figure as too short.
    Side Furthest(const PerPlayer<float>& distances, float shortestShown) const {
        const MatchPlayer* player = Best([&](const MatchPlayer* one) { return Of(distances, one); });
        const float distance = Of(distances, player);
        return {MatchStatistics::LocalizedDistance(distance), IdOf(player), distance >= shortestShown};
    }

    /// Among equals, the one of the lowest slot.
    template <class Score>
    const MatchPlayer* Best(Score score) const {
        return *std::ranges::max_element(players, {}, score);
    }

    const StatisticsManager& statistics;
    int id;
    std::vector<const MatchPlayer*> players;
};

enum class Needs { BothSides, EitherSide };

struct Statistic {
    std::string_view label;
    Side (SideReader::*read)() const;
    Needs needs = Needs::BothSides;
};

// Each enumerator has its case, so the throw is reached only by a value outside the enumeration. A
// new statistic needs a case here and, if no method fits, one in SideReader.
Statistic Describe(StatisticsType type) {
    using enum StatisticsType;
    switch (type) {
    case PlayerToWatch: return {"Player to Watch", &SideReader::PlayerToWatch};
    case TeamPossession: return {"Possession", &SideReader::Possession};
    case TeamAttempts: return {"Attempts", &SideReader::Attempts};
    case TeamPassing: return {"Passes", &SideReader::Passing};
    case TeamRunDistance: return {"Distance", &SideReader::RunDistance};
    case PlayerBestRunDistance: return {"Distance", &SideReader::BestRunner};
    case PlayerBestDribblingDistance: return {"Best Dribblers", &SideReader::BestDribbler};
    case PlayerAttemps: return {"Player Attemps", &SideReader::BestShooter};
    case PlayerPassing: return {"Best Passers", &SideReader::BestPasser};
    case PlayerRating: return {"Rating", &SideReader::BestRated};
    case PlayerBallWinning: return {"Best Ball Winners", &SideReader::BestBallWinner};
    case TeamBallWinning: return {"Ball Winning", &SideReader::BallWinning, Needs::EitherSide};
    case TeamBallLosing: return {"Ball Loss", &SideReader::BallLosing, Needs::EitherSide};
    }
    throw std::invalid_argument("There is no such statistic.");
}

} // namespace

std::optional<StatisticReading> ReadStatistic(StatisticsType type) {
    const StatisticsManager* statistics = MatchManager::Statistics();
    if (!statistics)
        throw std::logic_error("No match is being played.");

    const Statistic statistic = Describe(type);
    const Side home = (SideReader(*statistics, *MatchManager::Current()->GameTeam1).*statistic.read)();
    const Side away = (SideReader(*statistics, *MatchManager::Current()->GameTeam2).*statistic.read)();

    // With three ball wins against none, EitherSide shows the pair; with three attempts against
    // none, BothSides gives an empty result.
    const bool isTelling =
        statistic.needs == Needs::BothSides ? home.isTelling && away.isTelling : home.isTelling || away.isTelling;
    if (!isTelling)
        return std::nullopt;
    return StatisticReading{statistic.label, {home, away}};
}

} // namespace Velmora::UI::MatchThemes
