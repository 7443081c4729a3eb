/*
 * Plays out a goalkeeper's drop kick and his dive. The drop kick tests share one opening, which
 * hands him the ball and waits until the kick forces itself on him; after that the kick runs on
 * undisturbed, is spoilt or is whistled off. The dive is watched once in running play and once put
 * as a bare question to a copy of the behaviour.
 */
#include "Code/MatchEngine/Players/Behaviours/GK/GKDegage.h"
#include "Code/MatchEngine/Players/Behaviours/GK/GKShieldBehaviour.h"
#include "Tests/Code/MatchEngine/Players/Behaviours/BehaviourFixture.h"

namespace Velmora::Testing {
namespace {

using namespace Players::Behaviours;

struct GoalkeepingTest : BehaviourFixture {
    static PlayerBase& keeper() { return Home(0); }
    static bool IsDropping() { return keeper().FindBehaviour<GKDegage>()->ForceBehaviour; }

    // Returns nothing because ASSERT_TRUE needs a void function.
    void RunUntilHeDropsTheBall() {
        Stand(keeper(), {4, 0, 30});
        RunFrames(1);
        GiveBall(keeper());
        ASSERT_TRUE(keeper().IsGKUntouchable());
        RunUntil(IsDropping);
    }

    EventLog<PlayerCrossEvent> longKicks;
};

TEST_F(GoalkeepingTest, HeHoldsWalksOutAndDropKicksUpfield) {
    RunUntilHeDropsTheBall();
    // He was placed at x 4, so he has walked out about four metres by the time he lets go.
    EXPECT_NEAR(keeper().Position().x, 8, 1.5F);
    EXPECT_FALSE(ball().HolderPlayer());
    RunFor(2.5F);
    EXPECT_EQ(longKicks.Count(), 1);
    EXPECT_GT(ball().Position().x, 30);
    EXPECT_FALSE(IsDropping() || keeper().IsGKUntouchable());
}

TEST_F(GoalkeepingTest, ASpoiltDropKickIsGivenUpAndTheBallStaysWhereItIs) {
    const std::function<void()> spoilers[] = {
        [] { ball().Hold(Away(1)), StandBy(Away(1)); },
        [] {
            match().PlaceBall({60, 0, 2});
        },
    };
    // Neither spoiler leaves the ball near him: one hands it to an opponent on the halfway line,
    // the other puts it at x 60.
    for (const auto& spoil : spoilers) {
        RunUntilHeDropsTheBall();
        spoil();
        RunFor(1.5F);
        EXPECT_GT(ball().Position().x, 40);
        EXPECT_EQ(longKicks.Count(), 0);
        EXPECT_FALSE(IsDropping() || keeper().IsGKUntouchable());
    }
}

TEST_F(GoalkeepingTest, AWhistleEndsTheDropKick) {
    RunUntilHeDropsTheBall();
    match().Foul(FoulType::Foul, {50, 0, 10}, away(), Velmora::Positions::GK);
    RunUntilStatus(MatchStatus::Playing);
    RunFor(0.5F);
    EXPECT_FALSE(IsDropping() || keeper().IsHoldingBall());
    EXPECT_GT(ball().Position().x, 25);
}

TEST_F(GoalkeepingTest, ADiveCarriesHimTowardTheShotAndThenEnds) {
    SetSkill(keeper(), &PlayerEntry::reaction, 100);
    const GKShieldBehaviour& shield = *keeper().FindBehaviour<GKShieldBehaviour>();
    Stand(keeper(), {3, 0, 30});
    SendBall(&Away(9), {14, 0.5F, 35}, {-22, 0, 0});
    RunUntil([&] { return shield.IsOnJump(); }, 0.3F);

    // With the ball gone the dive has to carry on by itself, at least two metres across from z 30.
    match().PlaceBall({60, 0, 2});
    RunFor(0.8F);
    EXPECT_GT(keeper().Position().z, 32);
    RunUntil([&] { return !shield.IsOnJump() && !shield.ForceBehaviour; }, 3);
}

TEST_F(GoalkeepingTest, HeDivesOnlyAtANearShotOnGoalAndFromOffTheGuardLine) {
    const GKShieldBehaviour shield = For(keeper(), GKShieldBehaviour());
    // Each later row changes one value of the first, and that alone keeps him on his feet: the
    // shot's line moves to z 37, the ball back to x 25, or the keeper to x 2.1 or 7.5.
    const struct {
        float keeperX, ballX, z;
        bool dives;
    } cases[] = {
        {3, 12, 33, true}, {3, 12, 37, false}, {3, 25, 33, false}, {2.1F, 12, 33, false}, {7.5F, 12, 33, false}};
    for (const auto& row : cases) {
        Stand(keeper(), {row.keeperX, 0, 30});
        SendBall(nullptr, {row.ballX, 0.5F, row.z}, {-25, 0, 0});
        EXPECT_EQ(shield.ShouldIJump({2, 0, row.z}), row.dives) << row.keeperX << " " << row.ballX << " " << row.z;
    }
}

} // namespace
} // namespace Velmora::Testing
