/*
 * Plays one match from setup to report, running frames of a headless game until the match is
 * finalised or a limit is reached. Within a frame the user acts first, then the game advances, and
 * then the observer and the trace read the result.
 */
#include "Tools/MatchSim/Simulation.h"

#include <ctime>

#include "Code/MatchEngine/MatchManager.h"
#include "Platform/Core/Time.h"
#include "Tools/MatchSim/MatchObserver.h"
#include "Tools/MatchSim/MatchTrace.h"

namespace Velmora::Tools {

using MatchEngine::MatchManager;

namespace {

// Subtract two readings to get a duration: std::clock may start from any value.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void Play(HeadlessGame& game, SimulatedUser* user, MatchTrace* trace, MatchReport& report) {
    const Ref<MatchManager> match = MatchManager::Current();
    MatchObserver observer(*match, report);
    const double cpuAtStart = CpuSeconds();

    // Real time counts too, or a match left paused would never end.
    const float giveUpAt = Time::UnscaledNow() + LongestMatch;
    while (!match->gameFinalized && report.gameSeconds < LongestMatch && Time::UnscaledNow() < giveUpAt) {
        if (user)
            user->Update();
        game.RunFrame();
        HeadlessGame::SkipHalfTimeScreen();
        observer.Sample();
        if (trace)
            trace->Sample(*match, report.gameSeconds);
    }

    report.cpuSeconds = CpuSeconds() - cpuAtStart;
    observer.Conclude();
}

} // namespace

MatchReport SimulateMatch(const SimOptions& options, int matchIndex) {
    MatchReport report{.setup = options.SetupOf(matchIndex)};
    // Match 0 alone gets a trace, so the matches of a batch do not overwrite each other's file.
    const auto trace =
        matchIndex == 0 && !options.trace.empty() ? std::make_unique<MatchTrace>(options.trace) : nullptr;

    HeadlessGame game(options.fps);
    Guarded([&] {
        if (!game.StartMatch(report.setup))
            return;
        const auto user = CreateUser(options.user, report.setup.seed);
        Play(game, user.get(), trace.get(), report);
        game.UnloadMatch();
    });
    // Read after the guarded block, so a match that fails to start still returns a report with its
    // error count.
    report.errors = Log::ErrorCount();
    return report;
}

} // namespace Velmora::Tools
