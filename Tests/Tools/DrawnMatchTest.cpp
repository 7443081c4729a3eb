/*
 * Checks that drawing does not influence play, by running one seed drawn and undrawn and comparing
 * the digests. In both runs a frame follows the same order: the bot acts, the drawing is switched
 * on or off, the game steps and the observer samples.
 */
#include <gmock/gmock.h>

#include "Code/MatchEngine/MatchManager.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Pictures.h"
#include "Tools/HeadlessGame.h"
#include "Tools/MatchSim/MatchObserver.h"
#include "Tools/MatchSim/Simulation.h"

namespace Velmora::Testing {
namespace {

using namespace Tools;
using MatchEngine::MatchManager;

constexpr int NeverDrawn = 0;

/// The bot plays, so that the camera, which turns his stick into a direction, counts too.
std::uint64_t DigestOf(std::uint64_t seed, float gameSeconds, int framesPerDrawing) {
    MatchReport report{.setup = SimOptions{.seed = seed, .user = UserKind::bot}.SetupOf(0)};
    HeadlessGame game;
    // The undrawn run never gets an offscreen window, so the comparison covers the presence of one
    // as well as the drawing.
    if (framesPerDrawing != NeverDrawn)
        EnablePictures(game.runtime, 160, 90);
    if (!game.StartMatch(report.setup))
        throw std::runtime_error("The match did not start.");

    MatchManager& match = *MatchManager::Current();
    MatchObserver observer(match, report);
    const auto bot = CreateUser(UserKind::bot, seed);
    while (report.gameSeconds < gameSeconds && !match.gameFinalized) {
        bot->Update();
        // The first condition keeps the remainder from dividing by zero. An interval of 45 draws
        // frames 45, 90 and so on, and 1 draws each frame.
        game.runtime.drawing = framesPerDrawing != NeverDrawn && Time::FrameCount() % framesPerDrawing == 0;
        game.RunFrame();
        HeadlessGame::SkipHalfTimeScreen();
        observer.Sample();
    }
    observer.Conclude();
    // Two matches without any play could also have equal digests, so some passes are required.
    EXPECT_GT(report.passes[0] + report.passes[1], 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
    return report.digest;
}

TEST(DrawnMatchTest, ASeedPlaysTheSameDrawnOrUndrawn) {
    const LogCapture log;
    EXPECT_EQ(DigestOf(3, 25, 45), DigestOf(3, 25, NeverDrawn));
}

// The long form: run it with --gtest_also_run_disabled_tests.
TEST(DrawnMatchTest, DISABLED_AWholeMatchIsTheSameWithEveryFrameDrawn) {
    const LogCapture log;
    EXPECT_EQ(DigestOf(4, LongestMatch, 1), DigestOf(4, LongestMatch, NeverDrawn));
}

} // namespace
} // namespace Velmora::Testing
