/*
 * Simulates matches and checks their reports and the trace file. Both tests put reports through
 * ExpectASoundMatch, so a match that broke off does not pass for a good one.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/MatchSim/Simulation.h"

namespace Velmora::Testing {
namespace {

using namespace Tools;

void ExpectASoundMatch(const MatchReport& report) {
    SCOPED_TRACE(report.ToJson());
    EXPECT_TRUE(report.finished);
    EXPECT_EQ(report.errors, 0);
    EXPECT_LE(report.longestStall, 20);
    EXPECT_GE(report.passes[0] + report.passes[1], 20);
}

TEST(MatchSimTest, NothingOfOneMatchReachesTheNextInTheSameProcess) {
    const LogCapture log;
    const SimOptions options{.seed = 11};
    const MatchReport first = SimulateMatch(options, 0);
    const MatchReport other = SimulateMatch(options, 1);
    ExpectASoundMatch(first);
    ExpectASoundMatch(other);
    // Shows that the digest tells matches apart, without which the equality below would prove
    // little. The repeat of match 0 runs after match 1, so anything left behind could show.
    EXPECT_NE(other.digest, first.digest);
    EXPECT_EQ(SimulateMatch(options, 0).digest, first.digest);
}

TEST(MatchSimTest, TheTraceHasTenRowsAGameSecond) {
    const LogCapture log;
    const TemporaryFolder folder;
    const SimOptions options{.fps = 30, .trace = folder.path / "trace.csv"};
    const MatchReport report = SimulateMatch(options, 0);
    ExpectASoundMatch(report);

    std::ifstream file(options.trace);
    std::string line;
    std::getline(file, line);
    EXPECT_THAT(line, testing::MatchesRegex("time,minute,status,holder,ballX,ballY,ballZ,x0,z0,.*,x21,z21"));
    int rows = 0;
    // The header is already read, so only data rows count. Fifty commas make 51 columns: seven
    // named first, then x and z for 22 players.
    for (; std::getline(file, line); ++rows)
        ASSERT_EQ(std::ranges::count(line, ','), 50);
    // For 100 game seconds, 999 to 1001 rows pass.
    EXPECT_NEAR(rows, report.gameSeconds * 10, 1.5);
}

} // namespace
} // namespace Velmora::Testing
