/*
 * Triggers match events directly and checks the statistics gathered from them, then runs the match
 * itself for distance and possession. Players are numbered across both sides, home from 0 and away
 * from 11, and team figures are arrays with home first.
 */
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

using testing::ElementsAre;

class StatisticsTest : public MatchFixture {
protected:
    void SetUp() override { StartMatch(); }

    template <class Event>
    static void Send(int playerId) {
        EventManager::Trigger(Event(MatchManager::AllPlayers()[playerId], 0));
    }
};

TEST_F(StatisticsTest, APassSucceedsWhenTheNextOutfieldControlIsTheSameSides) {
    // Eight passes are controlled by 7, a teammate, and two by 18 of the other side. The later
    // control by 9 must not turn those two into successes, which leaves 8 of 10, or 80 percent.
    for (int pass = 0; pass < 10; ++pass) {
        pass == 0 ? Send<PlayerCrossEvent>(5) : Send<PlayerPassEvent>(5);
        Send<PlayerControlBallEvent>(pass < 8 ? 7 : 18);
        Send<PlayerControlBallEvent>(9);
    }
    EXPECT_THAT(statistics().passing.Passes, ElementsAre(10, 0));
    EXPECT_THAT(statistics().passing.SuccesfulPasses, ElementsAre(8, 0));
    EXPECT_THAT(statistics().passing.PassingPercentage, ElementsAre(80, 0));
    EXPECT_FLOAT_EQ(statistics().PlayerRating(5), 12.1F);
}

TEST_F(StatisticsTest, AShotIsOnTargetOnceAndOnlyAtTheOpposingKeeper) {
    Send<PlayerShootEvent>(10);
    Send<KeeperHitTheBallButCouldNotControlEvent>(0);
    EXPECT_THAT(statistics().shooting.AttemptsOnTarget, ElementsAre(0, 0));

    // A touch, a save and a goal after one shot still make one attempt on target, while both
    // keeper events count as saves.
    Send<KeeperHitTheBallButCouldNotControlEvent>(11);
    Send<KeeperSavesTheBallEvent>(11);
    EventManager::Trigger(GoalEvent(false));
    EXPECT_THAT(statistics().shooting.AttemptsOnTarget, ElementsAre(1, 0));
    EXPECT_THAT(statistics().saves.BallSaves, ElementsAre(1, 2));
}

TEST_F(StatisticsTest, DistanceAndPossessionStartWithTheFirstKick) {
    EXPECT_THAT(statistics().possesioning.TeamPositioning, ElementsAre(0, 0));
    RunUntilStatus(MatchStatus::Playing);
    RunFrames(2);
    EXPECT_THAT(statistics().possesioning.TeamPositioning, ElementsAre(100, 0));
    EXPECT_THAT(statistics().runningDistance.TeamDistances, testing::Each(testing::Lt(1)));

    PlayerBase& dribbler = *away().GamePlayers[5];
    const float before = statistics().runningDistance.TeamDistances[1];
    ball().Hold(dribbler);
    // Makes the present positions the baseline, so that Update sees just the two moves: 5 metres
    // for (3, 4) plus 2 gives 7. The holder's 5 alone count as dribbling.
    statistics().ResetPositions();
    Place(dribbler, dribbler.Position() + Vector3(3, 0, 4));
    Place(*away().GamePlayers[6], away().GamePlayers[6]->Position() + Vector3(2, 0, 0));
    statistics().Update();
    EXPECT_NEAR(statistics().runningDistance.TeamDistances[1] - before, 7, 1e-3);
    EXPECT_NEAR(statistics().dribbling.PlayerDribbling[16], 5, 1e-3);
    EXPECT_EQ(statistics().dribbling.PlayerDribbling[17], 0);
    EXPECT_GT(statistics().possesioning.TeamPositioning[1], 0);
}

} // namespace
} // namespace Velmora::Testing
