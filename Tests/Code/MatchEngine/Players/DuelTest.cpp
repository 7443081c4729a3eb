/*
 * Stages tackles, charges and the keeper's handling, and checks who keeps the ball and who is put
 * out of action, with IsPhysicsEnabled as the sign that a player is back. Some duels use extreme
 * skills to get a certain outcome, while the shoulder charge is repeated many times and its share
 * of wins is checked. Timings are checked in pairs, shortly before and shortly after the expected
 * moment.
 */
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collision.h"
#include "Tests/Code/MatchEngine/Players/DrillFixture.h"

namespace Velmora::Testing {
namespace {

/// In the penalty area, where no tackle is a foul.
const Vector3 Spot{10, 0, 42};

class DuelTest : public DrillFixture {
protected:
    static PlayerBase& holder() { return Home(5); }
    static PlayerBase& challenger() { return Away(5); }
    static PlayerBase& keeper() { return Home(0); }

    // Sets the skills before the tackle begins and turns the challenger by 180 degrees to face the
    // holder. The tackle has merely started on return; the caller has to run the frames in which
    // it is decided.
    static void SlideIn(float distance, int tackling, int ballKeeping) {
        SetSkill(challenger(), &PlayerEntry::tackling, tackling);
        SetSkill(holder(), &PlayerEntry::ballKeeping, ballKeeping);
        Stand(holder(), Spot);
        Stand(challenger(), Spot + Vector3(0, 0, distance), 180);
        GiveBall(holder());
        challenger().Tackle(ball());
    }

    static bool LosesShoulderCharge(PlayerBase& by) {
        // An earlier charge may have put him out of action or cost him the ball, so both are
        // restored first. The collision event is then raised by hand, without any real contact.
        holder().PlayerController->SetIsPhysicsEnabled(true);
        GiveBall(holder());
        holder().PlayerController->CollisionEnterEvent()({by.PlayerController->BodyCollider()});
        return !holder().IsHoldingBall();
    }
};

TEST_F(DuelTest, AWonTackleFreesTheBallAndTheTacklerIsUpFirst) {
    EventLog<PlayerWinTheBallEvent> wins;
    SlideIn(1.8F, 100, 0);
    RunFor(0.2F);
    EXPECT_TRUE(holder().IsHoldingBall());
    RunFor(0.1F);
    EXPECT_FALSE(holder().IsHoldingBall());
    ASSERT_EQ(wins.Count(), 1);
    EXPECT_EQ(wins.payloads[0].Player, &challenger());

    match().PlaceBall({60, 0, 2});
    // The times add up from the start of the slide, of which 0.3 seconds have passed. The tackler
    // is up between 1.4 and 1.6 seconds, the beaten holder between 2.45 and 2.65.
    for (const auto& [player, seconds] : {std::pair{&challenger(), 1.1F}, std::pair{&holder(), 0.85F}}) {
        RunFor(seconds);
        EXPECT_FALSE(player->IsPhysicsEnabled());
        RunFor(0.2F);
        EXPECT_TRUE(player->IsPhysicsEnabled());
    }
}

TEST_F(DuelTest, AWeakOrDistantTackleOnlyCostsTheTacklerTime) {
    // The first tackle starts from the distance that won the ball above and fails for lack of
    // skill. The second has every advantage in skill but starts 0.3 metres farther away.
    for (const auto& [distance, tackling] : {std::pair{1.8F, 0}, std::pair{2.1F, 100}}) {
        SlideIn(distance, tackling, 100 - tackling);
        RunFor(1.3F);
        EXPECT_TRUE(holder().IsHoldingBall() && holder().IsPhysicsEnabled());
        EXPECT_FALSE(challenger().IsPhysicsEnabled());
        RunFor(0.3F);
        EXPECT_TRUE(challenger().IsPhysicsEnabled());
    }
}

TEST_F(DuelTest, StrengthDecidesHowOftenAShoulderChargeWinsTheBall) {
    const auto lossesIn500 = [](PlayerBase& by, int hisStrength, int holdersStrength) {
        SetSkill(by, &PlayerEntry::strength, hisStrength);
        SetSkill(holder(), &PlayerEntry::strength, holdersStrength);
        int losses = 0;
        for (int charge = 0; charge < 500; ++charge)
            losses += LosesShoulderCharge(by);
        return losses;
    };
    // Equal strength wins two charges in five. For 500 independent draws the standard deviation is
    // about 11, so 35 is a little over three of them.
    EXPECT_NEAR(lossesIn500(challenger(), 70, 70), 200, 35);
    EXPECT_EQ(lossesIn500(challenger(), 100, 0), 500);
    // Neither a team mate nor the opposing keeper ever wins the ball this way, however strong.
    EXPECT_EQ(lossesIn500(Home(6), 100, 0), 0);
    EXPECT_EQ(lossesIn500(Away(0), 100, 0), 0);
}

TEST_F(DuelTest, RunningIntoTheHolderKnocksOneOfThemOffBalance) {
    EventLog<PlayerDisbalancedEvent> stumbles;
    Stand(holder(), Spot);
    Stand(challenger(), Spot + Vector3(0, 0, 4), 180);
    GiveBall(holder());
    challenger().MoveTo(0.025F, Spot, true, MovementType::BestHeCanDo);

    RunUntil([&] { return stumbles.Count() > 0; }, 2);
    // Unequal flags mean that exactly one of the two is down.
    EXPECT_NE(holder().IsPhysicsEnabled(), challenger().IsPhysicsEnabled());
}

TEST_F(DuelTest, ADisableLastsGameSecondsAndEndsEvenAtTimeScaleZero) {
    // At scale 1.5 the 1.5 game seconds pass in one real second. At scale 0 game time stands
    // still, and the disable ends after 1.5 real seconds instead.
    for (const auto& [timeScale, realSeconds] : {std::pair{1.5F, 1.0F}, std::pair{0.0F, 1.5F}}) {
        Time::SetScale(timeScale);
        holder().DisablePlayerForAWhile(1.5F);
        RunFor(realSeconds - 0.05F);
        EXPECT_FALSE(holder().IsPhysicsEnabled());
        RunFor(0.1F);
        EXPECT_TRUE(holder().IsPhysicsEnabled());
    }
}

TEST_F(DuelTest, TheKeeperUsesHisHandsOnlyInHisAreaAndNeverForABackPass) {
    // The edge of the area lies between x 13.8 and 14.2, and z 47.5 is outside it at the side. The
    // last position is well inside, but the ball comes from a team mate.
    const struct {
        Vector3 position;
        PlayerBase* from;
        bool inHands;
    } cases[] = {
        {{13.8F, 0, 30}, &challenger(), true},
        {{14.2F, 0, 30}, &challenger(), false},
        {{5, 0, 47.5F}, &challenger(), false},
        {{5, 0, 30}, &holder(), false},
    };
    for (const auto& [position, from, inHands] : cases) {
        keeper().ClearRestartState();
        // Records who played the ball last while leaving it at rest far away; it is put into the
        // keeper's possession once he has taken up his position.
        SendBall(from, {60, 0.11F, 2}, {});
        StandBy(*from);
        Stand(keeper(), position);
        RunFrames(1);
        ball().Hold(keeper());
        EXPECT_EQ(keeper().IsGKUntouchable(), inHands) << fmt::format("{}", position);
    }
}

TEST_F(DuelTest, TheKeeperGetsOneAttemptASecond) {
    SetSkill(keeper(), &PlayerEntry::ballControl, 100);
    EXPECT_TRUE(keeper().OnBallTouch(0, 1, ball()));
    // The second attempt is refused after 0.6 seconds of RunFor and allowed after 0.7.
    RunFor(0.6F);
    EXPECT_FALSE(keeper().OnBallTouch(0, 1, ball()));
    RunFor(0.1F);
    EXPECT_TRUE(keeper().OnBallTouch(0, 1, ball()));
}

} // namespace
} // namespace Velmora::Testing
