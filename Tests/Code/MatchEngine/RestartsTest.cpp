/*
 * Plays out goals, corners, goal kicks, throw-ins, fouls, offside and the end of a half, and
 * checks what the match does from the stoppage until play goes on. Each case has one end of the
 * pitch and one half, and the helpers turn distances from that end's goal line into positions, so
 * a test is written once for both directions. A typical restart test sends the ball out, calls
 * AwaitTaker for the player who gets it, then ExpectPlayToGoOn, which relies on the distance
 * AwaitTaker recorded.
 */
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/MatchEngine/Players/Referee/AbstractReferee.h"
#include "Code/UI/Events/UIEvents.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

using enum MatchStatus;
using testing::ElementsAre;

// Both values together decide who defends: the left end belongs to home in half 1 and to away in
// half 2, and the right end the other way round.
struct Where {
    int half;
    bool atLeftEnd;
};

/// Every rule is played out at both ends of the pitch in both halves.
class RestartsTest : public MatchFixture, public testing::WithParamInterface<Where> {
protected:
    void SetUp() override {
        StartPlay();
        if (GetParam().half == 2)
            ChangeEnds();
        ClearPitch();
    }

    /// The home side defends the left end first.
    static GameTeam& defenders() { return GetParam().atLeftEnd == (GetParam().half == 1) ? home() : away(); }
    static GameTeam& attackers() { return &defenders() == &home() ? away() : home(); }
    static PlayerBase& striker() { return *attackers().GamePlayers[10]; }
    static PlayerBase& centreBack() { return *defenders().GamePlayers[2]; }

    /// A point so many metres from this end's goal line.
    static Vector3 At(float fromEnd, float z, float height = 0) {
        // Only x is mirrored: At(12, 33) has x = 12 at the left end and fieldEndX - 12 at the
        // right, while z stays 33, so the touchlines do not swap.
        return {GetParam().atLeftEnd ? fromEnd : match().fieldEndX - fromEnd, height, z};
    }
    static Vector3 TowardEnd(float speed) { return {GetParam().atLeftEnd ? -speed : speed, 0, 0}; }
    static float Metres() {
        return statistics().runningDistance.TeamDistances[0] + statistics().runningDistance.TeamDistances[1];
    }

    static void Score() {
        Place(striker(), At(12, 33));
        match().PlaceBall(At(3, 31));
        ball().Hold(striker());
        ball().Shoot(TowardEnd(25) + Axis::Up, striker());
    }

    /// Runs from the stoppage to the moment at which the taker may play, and gives him.
    PlayerBase& AwaitTaker() {
        // When play has already stopped, as after a goal, this wait ends at once. Otherwise it
        // makes sure that the stoppage has come before the clock and the distance are recorded.
        RunUntil([] { return !HasFlag(match().MatchFlags, Playing); });
        minutesAtStoppage = match().minutes();
        metresAtStoppage = Metres();
        RunUntilStatus(WaitingForKickOff);
        EXPECT_EQ(match().minutes(), minutesAtStoppage);
        if (!ball().HolderPlayer())
            throw std::runtime_error("Nobody has been given the ball.");
        return *ball().HolderPlayer();
    }

    // Call AwaitTaker first, since it records the distance. The metres of both teams are summed,
    // so moving the players into place for the restart would soon pass 3 if it were counted.
    void ExpectPlayToGoOn() {
        RunUntilStatus(Playing);
        RunFrames(2);
        EXPECT_LT(Metres() - metresAtStoppage, 3) << "being placed was counted as running";
        RunFor(0.3F);
        EXPECT_EQ(match().MatchFlags, Playing) << "the restart went straight out";
    }

    static void ExpectLineUpForKickOff(const GameTeam& kickers) {
        EXPECT_EQ(ball().HolderTeam(), &kickers);
        EXPECT_LT(Distance(ball().Position(), match().CentreSpot()), 1);
        for (const PlayerBase* player : MatchManager::AllPlayers()) {
            // The distance along x from a player's own goal works whichever end he defends; at
            // most half the pitch means that he is in his own half.
            const float fromOwnGoal = std::abs(player->Position().x - match().GoalOf(*player->GameTeam).Position().x);
            EXPECT_LE(fromOwnGoal, match().CentreSpot().x + 0.1F) << player->Name();
            EXPECT_TRUE(player->IsPhysicsEnabled());
            EXPECT_FALSE(player->IsThrowHolder || player->IsCornerHolder || player->IsGoalKickHolder ||
                         player->IsGKUntouchable() || player->CaughtInOffside());
            EXPECT_FALSE(player->PlayerController->Animator().GetBool(PlayerAnimatorVariable::ThrowInIdle));
            if (player->GameTeam != &kickers)
                EXPECT_GT(Distance(player->Position(), match().CentreSpot()), 9);
        }
    }

    float minutesAtStoppage = 0;
    float metresAtStoppage = 0;
};

TEST_P(RestartsTest, AGoalIsCountedCelebratedAndFollowedByTheOtherSidesKickOff) {
    const EventLog<GoalScoredEvent> goals;
    const EventLog<UI::Events::InfoboardEvent> board;
    const int side = attackers().TeamId;
    const int scorerId = striker().MatchPlayer->Player->id;
    // At 20.2 minutes the 21st minute is under way, and that is the minute the goal must carry.
    match().SetMinutes(20.2F);
    Score();
    RunUntilStatus(Freeze | Special);

    ASSERT_EQ(goals.Count(), 1);
    EXPECT_EQ(goals.payloads[0].Side, side == 1);
    EXPECT_EQ(goals.payloads[0].Scorer->id, scorerId);
    EXPECT_EQ(goals.payloads[0].Minute, 21);
    EXPECT_EQ(statistics().shooting.Attempts[side], 1);
    EXPECT_EQ(statistics().shooting.AttemptsOnTarget[side], 1);
    EXPECT_EQ(statistics().shooting.PlayerGoal[scorerId], 1);

    RunFor(3);
    // He started from z = 33, past the middle at 30, so the nearest corner is the one at z = 60.
    EXPECT_GT(striker().Position().z, 41) << "he runs toward the nearest corner";
    EXPECT_FALSE(centreBack().IsPhysicsEnabled());
    EXPECT_GT(CameraSystem::Current()->ZoomMultiplier, 0);

    AwaitTaker();
    ExpectLineUpForKickOff(defenders());
    EXPECT_EQ(CameraSystem::Current()->ZoomMultiplier, 0);
    ExpectPlayToGoOn();
    RunUntil([&] { return board.emptyCount == 1; });
    EXPECT_EQ(board.Count(), 1);
    EXPECT_THAT((std::array{match().homeTeamScore, match().awayTeamScore}), ElementsAre(side == 0, side == 1));
}

TEST_P(RestartsTest, AnOwnGoalGoesToTheNearestAttacker) {
    const EventLog<GoalScoredEvent> goals;
    Place(striker(), At(8, 25));
    // The defender has the last touch and the striker, 8 metres out, just stands nearest. He is
    // given the goal, but no attempt on target is counted.
    SendBall(&centreBack(), At(2, 31, 0.3F), TowardEnd(20));
    RunUntilStatus(Freeze | Special);

    ASSERT_EQ(goals.Count(), 1);
    EXPECT_EQ(goals.payloads[0].Scorer, striker().MatchPlayer->Player);
    EXPECT_THAT(statistics().shooting.AttemptsOnTarget, ElementsAre(0, 0));
}

TEST_P(RestartsTest, ADefendersTouchGivesACornerOnThatSide) {
    const std::string camera = CameraSystem::Current()->CurrentCameraType();
    // The two exits lie on either side of z = 30, so the corners must be taken at z = 0 and z =
    // 60.
    for (const float z : {12.0F, 48.0F}) {
        ClearPitch();
        SendBall(&centreBack(), At(1, z, 0.3F), TowardEnd(15));
        RunUntil([] { return CameraSystem::Current()->CurrentCameraType() == "Corner"; });

        const PlayerBase& taker = AwaitTaker();
        EXPECT_EQ(taker.GameTeam, &attackers());
        EXPECT_TRUE(taker.IsCornerHolder);
        EXPECT_LT(Distance(ball().Position(), At(0, z < 30 ? 0 : 60)), 1.5F);
        // No outfield teammate may have a better long ball than the taker; the keeper may, because
        // he is passed over.
        for (const PlayerBase* mate : attackers().GamePlayers)
            EXPECT_TRUE(mate->IsGK() || mate->MatchPlayer->GetLongBall() <= taker.MatchPlayer->GetLongBall());
        const auto isInBox = [](const PlayerBase* player) { return Distance(player->Position(), At(0, 30)) < 14; };
        EXPECT_GE(std::ranges::count_if(attackers().GamePlayers, isInBox), 5);
        EXPECT_GE(std::ranges::count_if(defenders().GamePlayers, isInBox), 7);

        ExpectPlayToGoOn();
        EXPECT_EQ(CameraSystem::Current()->CurrentCameraType(), camera);
    }
    EXPECT_EQ(statistics().corners.CornerCount[attackers().TeamId], 2);
    EXPECT_EQ(statistics().corners.CornerCount[defenders().TeamId], 0);
}

TEST_P(RestartsTest, AnAttackersTouchOrNobodysGivesAGoalKick) {
    for (PlayerBase* toucher : {&striker(), static_cast<PlayerBase*>(nullptr)}) {
        ClearPitch();
        SendBall(toucher, At(1, 20, 0.3F), TowardEnd(15));

        const PlayerBase& taker = AwaitTaker();
        EXPECT_EQ(&taker, defenders().GamePlayers[0]);
        EXPECT_TRUE(taker.IsGoalKickHolder);
        EXPECT_LT(Distance(ball().Position(), At(5, 26)), 1.5F);
        ExpectPlayToGoOn();
    }
    EXPECT_THAT(statistics().corners.CornerCount, ElementsAre(0, 0));
}

TEST_P(RestartsTest, AThrowInGoesAgainstTheLastTouchAndNeverToAKeeper) {
    const struct {
        PlayerBase* toucher;
        float touchline;
        const GameTeam& awarded;
    } cases[] = {{&striker(), 0, defenders()}, {&centreBack(), 60, attackers()}, {nullptr, 60, defenders()}};

    for (const auto& [toucher, touchline, awarded] : cases) {
        ClearPitch();
        // For the touchline at 60, outward is 1: the ball starts at z = 59, moves at +10 and the
        // taker stands at 59.75. For the one at 0 the values are 1, -10 and 0.25.
        const float outward = touchline == 0 ? -1 : 1;
        SendBall(toucher, At(4, touchline - outward, 0.3F), {0, 0, 10 * outward});

        const PlayerBase& taker = AwaitTaker();
        EXPECT_EQ(taker.GameTeam, &awarded);
        EXPECT_TRUE(taker.IsThrowHolder);
        EXPECT_FALSE(taker.IsGK());
        EXPECT_LT(Distance(taker.Position(), At(4, touchline - outward / 4)), 0.1F);
        ExpectPlayToGoOn();
        EXPECT_FALSE(taker.IsThrowHolder);
    }
}

TEST_P(RestartsTest, SomeTacklesAreFoulsButNoneInThePenaltyArea) {
    const auto tackle = [](Vector3 spot) {
        Place(striker(), spot);
        match().PlaceBall(spot);
        // A foul in an earlier round leaves the match in Freeze, so play has to be put back on
        // before each tackle.
        match().MatchFlags = Playing;
        EventManager::Trigger(PlayerTackledEvent(&striker()));
        return match().MatchFlags == Freeze;
    };

    int inside = 0;
    int outside = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        inside += tackle(At(13, 46));
        outside += tackle(At(25, 20));
    }
    EXPECT_EQ(inside, 0);
    // 180 of 400 is a rate of 45 percent. The standard deviation at that rate is about 10, so
    // chance alone rarely uses up the margin of 35.
    EXPECT_NEAR(outside, 180, 35);

    // This foul is forced at a spot not used above, so the taker's position tells which foul was
    // set up.
    while (!tackle(At(22, 40))) {
    }
    const PlayerBase& taker = AwaitTaker();
    EXPECT_EQ(taker.GameTeam, &attackers());
    EXPECT_LT(Distance(taker.Position(), At(22, 40)), 0.5F) << "an earlier foul was set up";
    ExpectPlayToGoOn();
}

TEST_P(RestartsTest, APassFlagsWhoeverStandsBeyondTheBallAndTheSecondLastDefender) {
    PlayerBase& passer = *attackers().GamePlayers[6];
    PlayerBase& winger = *attackers().GamePlayers[9];
    // The offside line is the centre back at 20, with the keeper behind him, unless the ball is
    // nearer the goal line. With the ball at 30, the striker at 18 is beyond the line and the
    // winger at 22 is not. With it at 10, the striker is behind the ball and the flag from the
    // first pass must be gone.
    const auto pass = [&](float ballFromEnd) {
        Place(*defenders().GamePlayers[0], At(1, 30));
        Place(centreBack(), At(20, 40));
        Place(striker(), At(18, 25));
        Place(winger, At(22, 10));
        Place(passer, At(ballFromEnd, 50));
        match().PlaceBall(passer.Position());
        ball().Hold(passer);
        RunFrames(1);
        ball().Pass(striker().Position(), passer, 1, false);
    };

    pass(30);
    EXPECT_TRUE(striker().CaughtInOffside());
    EXPECT_FALSE(winger.CaughtInOffside());
    EXPECT_EQ(match().MatchFlags, Playing);

    pass(10);
    EXPECT_FALSE(striker().CaughtInOffside());
    EXPECT_FALSE(passer.CaughtInOffside());
}

TEST_P(RestartsTest, TheFinalWhistleWaitsForTheBallToComeToMidfield) {
    const EventLog<FinalWhistleEvent> whistles;
    match().SetMinutes(89.99F);
    SendBall(&striker(), At(20, 30, 0.11F), {});
    RunFrames(10);
    // The clock is held at 90 while the ball lies 20 metres from the goal line, and the match is
    // not yet finalized.
    EXPECT_EQ(match().minutes(), 90);
    EXPECT_FALSE(match().gameFinalized);

    // He is in the middle of a kick when the whistle goes.
    match().PlaceBall(striker().Position());
    ball().Hold(striker());
    striker().Shoot(TowardEnd(30));
    RunUntil([] { return match().gameFinalized; }, 0.1F);
    EXPECT_FALSE(ball().HolderPlayer()) << "a tackle that is under way could still be given as a foul";
    RunFor(3);
    EXPECT_EQ(whistles.Count(), 1);
    EXPECT_EQ(match().MatchFlags, Special);
    EXPECT_EQ(match().minutes(), 0);
    EXPECT_LT(home().GamePlayers[0]->Position().z, 7) << "the players walk off";
}

TEST_P(RestartsTest, TheAssistantAtThisEndStaysLevelWithTheSecondLastDefender) {
    const AbstractReferee& assistant = *match().Referees()[GetParam().atLeftEnd ? 2 : 0];
    match().matchSpeed = 0;
    // The players are set out again on each check, so the second-last defender stays at 20 for as
    // long as the assistant needs to get there. The ball at 35 is farther out and does not move
    // the line.
    RunUntil([&] {
        ClearPitch();
        match().PlaceBall(At(35, 2));
        Place(*defenders().GamePlayers[0], At(1, 30));
        Place(centreBack(), At(20, 40));
        return std::abs(assistant.Position().x - At(20, 0).x) < 1;
    });
}

INSTANTIATE_TEST_SUITE_P(, RestartsTest,
                         testing::Values(Where{1, true}, Where{1, false}, Where{2, true}, Where{2, false}),
                         [](const auto& info) {
                             return fmt::format("Half{}{}", info.param.half, info.param.atLeftEnd ? "Left" : "Right");
                         });

// Reuses the helpers of RestartsTest but runs for the first half only, since its tests end that
// half. A restart still pending at the whistle must not disturb the kick-off of the second half.
class HalfTimeTest : public RestartsTest {};

TEST_P(HalfTimeTest, WhateverTheBallDoesTheSecondHalfStartsWithOneCleanKickOff) {
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"nothing", [] { SendBall(nullptr, At(20, 30, 0.11F), {}); }},
        {"goal", Score},
        {"corner", [] { SendBall(&centreBack(), At(1, 12, 0.3F), TowardEnd(15)); }},
        {"goal kick", [] { SendBall(&striker(), At(1, 12, 0.3F), TowardEnd(15)); }},
        {"throw-in",
         [] {
             SendBall(&striker(), At(20, 1, 0.3F), {0, 0, -10});
         }},
    };
    // Seconds from the mishap to the half-time whistle, and from that to the change of ends.
    const std::pair<float, float> timings[] = {{0, 0.4F}, {0, 3}, {0.5F, 0.1F}, {1.5F, 0.1F}};

    for (const auto& [name, mishap] : mishaps) {
        for (const auto& [toWhistle, toChange] : timings) {
            SCOPED_TRACE(fmt::format("{}, {} s, {} s", name, toWhistle, toChange));
            // Five mishaps with four timings make 20 combinations, and each gets a match of its
            // own so that nothing pending carries over from the last.
            game.UnloadMatch();
            StartPlay();
            ClearPitch();
            const std::string camera = CameraSystem::Current()->CurrentCameraType();
            mishap();
            RunFor(toWhistle);
            match().finishFirstTime();
            const float minutes = match().minutes();
            RunFor(toChange);

            // The logs open after the half-time whistle, so a whistle counted here would be a
            // second one, and one kick-off is all that may follow.
            const EventLog<KickOffEvent> kickOffs;
            const EventLog<FirstWhistleEvent> firstWhistles;
            // One minute more than the clock showed at the whistle, so that a restart which puts
            // back the old time fails the check below.
            match().SetMinutes(minutes + 1);
            match().advanceHalfIndex();
            RunUntilStatus(WaitingForKickOff);
            EXPECT_EQ(kickOffs.Count(), 1) << "an earlier restart let play resume";
            EXPECT_EQ(match().minutes(), minutes + 1);
            EXPECT_EQ(match().goalNet1->Position().x, match().fieldEndX);
            ExpectLineUpForKickOff(away());
            EXPECT_FALSE(match().goalNet1->OutColliders->IsActive() || match().goalNet1->GoalColliders->IsActive());
            EXPECT_FALSE(match().Referees()[1]->IsPhysicsEnabled());
            EXPECT_EQ(CameraSystem::Current()->CurrentCameraType(), camera);
            EXPECT_EQ(CameraSystem::Current()->ZoomMultiplier, 0);

            RunUntilStatus(Playing);
            // RunUntil gives false when the condition has not come true within the limit, so play
            // must go on undisturbed for that long.
            EXPECT_FALSE(game.RunUntil([] { return match().MatchFlags != Playing; }, 1.5F));
            EXPECT_EQ(kickOffs.Count(), 1);
            EXPECT_EQ(firstWhistles.Count(), 0);
        }
    }
}

TEST_P(HalfTimeTest, ABallThatGoesInOffTheDepartingRefereeIsNotHisGoal) {
    const EventLog<GoalScoredEvent> goals;
    match().finishFirstTime();
    Place(*match().Referees()[1], At(2, 30));
    // The minus sends the ball away from the goal line, from 0.5 metres out toward the referee at
    // 2, and it has to come back off him to go in. The goal still belongs to the striker, the last
    // player to touch it.
    SendBall(&striker(), At(0.5F, 30, 0.8F), -TowardEnd(25));
    RunUntilStatus(Freeze | Special);

    ASSERT_EQ(goals.Count(), 1);
    EXPECT_EQ(goals.payloads[0].Scorer, striker().MatchPlayer->Player);
}

INSTANTIATE_TEST_SUITE_P(, HalfTimeTest, testing::Values(Where{1, true}, Where{1, false}),
                         [](const auto& info) { return info.param.atLeftEnd ? "Left" : "Right"; });

} // namespace
} // namespace Velmora::Testing
