/*
 * Fills in a match report from three sources: callbacks count set pieces and offsides as they
 * occur, Sample measures time, stalls and the digest frame by frame, and Conclude copies the
 * game's own statistics at the end. The report belongs to the caller and is written in place, so
 * it has to outlive the observer's work.
 */
#include "Tools/MatchSim/MatchObserver.h"

#include <bit>

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Platform/Core/Time.h"

namespace Velmora::Tools {

using namespace MatchEngine;

namespace {

constexpr float StallRadius = 2;
// FNV-1a, a word at a time.
constexpr std::uint64_t DigestStart = 0xcbf29ce484222325;
constexpr std::uint64_t DigestPrime = 0x100000001b3;

} // namespace

MatchObserver::MatchObserver(MatchManager& match, MatchReport& report)
    : match(match), report(report), startTime(Time::Now()), stallSpot(match.ball->Position()) {
    report.digest = DigestStart;
    match.OnSetPieceAwarded.Add(this, [this](FoulType type, const GameTeam&) { CountSetPiece(type); });
    match.ball->OnBallHit.Add(this, [this](const GameTeam& kickers) { CountOffside(kickers); });
}

// Other kinds of set piece go uncounted here; corners come from the game's statistics in Conclude.
void MatchObserver::CountSetPiece(FoulType type) {
    switch (type) {
    case FoulType::Foul: ++report.fouls; break;
    case FoulType::ThrowIn: ++report.throwIns; break;
    case FoulType::GoalKick: ++report.goalKicks; break;
    }
}

void MatchObserver::CountOffside(const GameTeam& kickers) {
    // Adds one at most: a kick that catches three players counts once.
    report.offsides += std::ranges::any_of(kickers.GamePlayers, &PlayerBase::CaughtInOffside);
}

void MatchObserver::Sample() {
    // Has to be set first, as MeasureStall reads this time.
    report.gameSeconds = Time::Now() - startTime;
    MeasureStall();
    // Order matters to the digest: the ball, then the players, frame after frame. Two runs agree
    // only if they took the same number of samples.
    Digest(match.ball->Position());
    for (const PlayerBase* player : MatchManager::AllPlayers())
        Digest(player->Position());
}

void MatchObserver::MeasureStall() {
    // The spot stays put while the ball is within the radius, so a slow roll ends the stall too
    // once it has gone far enough.
    if (Distance(match.ball->Position(), stallSpot) > StallRadius) {
        stallSpot = match.ball->Position();
        stallStart = report.gameSeconds;
    }
    // A ball that settles at second 30 and stays until 42.5 gives a stall of 12.5 with its end at
    // 42.5. A later stall of equal length does not replace it.
    if (report.gameSeconds - stallStart > report.longestStall) {
        report.longestStall = report.gameSeconds - stallStart;
        report.stallEnd = report.gameSeconds;
    }
}

void MatchObserver::Digest(Vector3 position) {
    // Takes the bits of each coordinate, not a rounded value, so the slightest drift between two
    // runs shows. The product wraps at 64 bits by design of the hash.
    for (const float coordinate : {position.x, position.y, position.z})
        report.digest = (report.digest ^ std::bit_cast<std::uint32_t>(coordinate)) * DigestPrime;
}

void MatchObserver::Conclude() {
    const StatisticsManager& statistics = *MatchManager::Statistics();
    // False when the match was cut off; the figures below then hold what was reached so far.
    report.finished = match.gameFinalized;
    report.rating = {match.GameTeam1->Team->Team->Overall(), match.GameTeam2->Team->Team->Overall()};
    report.goals = {match.homeTeamScore, match.awayTeamScore};
    report.shots = statistics.shooting.Attempts;
    report.onTarget = statistics.shooting.AttemptsOnTarget;
    report.saves = statistics.saves.BallSaves;
    report.passes = statistics.passing.Passes;
    report.completedPasses = statistics.passing.SuccesfulPasses;
    report.possession = statistics.possesioning.TeamPositioning;
    report.corners = statistics.corners.CornerCount[0] + statistics.corners.CornerCount[1];
}

} // namespace Velmora::Tools
