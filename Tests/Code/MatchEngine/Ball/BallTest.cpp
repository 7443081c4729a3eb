/*
 * Kicks a ball in a running physics scene and checks where it goes, who holds it and which events
 * were raised. Tests set tuning curves to constants or straight lines so that control and aiming
 * errors have known results, then place players around Spot and act on the ball. They step the
 * simulation where movement matters; the aiming tests read the result of the kick directly.
 */
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallDropPrediction.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/PlayerSkillCurves.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

/// Open play in which nobody moves or decides: only the ball and the physics run.
class BallTest : public MatchFixture {
protected:
    static constexpr Vector3 Spot{10, 0, 30};

    BallTest() {
        StartPlay();
        ClearPitch();
        match().SetEnabled(false);
        // Direction errors stay off unless a test turns them on, so kicks go exactly where they
        // are sent.
        settings().IsDirectionErrorEnabled = false;
        Place(kicker(), Spot - Axis::Right);
        ball().ResetBall(Spot);
        ball().Hold(kicker());
    }

    static EngineSettings& settings() { return *EngineSettings::Current(); }
    static PlayerBase& kicker() { return *home().GamePlayers[6]; }
    static PlayerBase& mate() { return *home().GamePlayers[9]; }

    // With 0 the receiver and the keeper below keep the ball; the keeper test uses 1000 to make
    // control fail.
    static void SetControlDifficulty(float difficulty) {
        settings().BallControlDifficultyCurveByImpactPulseCurve = AnimationCurve::Constant(difficulty);
    }
};

TEST_F(BallTest, ASoftKickLeavesAtTheLeastSpeedAndOneThatIsNotANumberStaysAtTheFoot) {
    EventLog<PlayerShootEvent> shots;
    EventLog<PlayerCrossEvent> crosses;
    EventLog<PlayerPassEvent> passes;
    const Vector3 nonsense{std::nanf(""), 0, 0};
    ball().Shoot(nonsense, kicker());
    ball().Pass(nonsense, kicker(), 1, false);
    ball().Cross(Spot + Vector3(1, -9, 0), kicker(), false); // No arc reaches a point that steeply below.
    EXPECT_EQ(ball().HolderPlayer(), &kicker());
    EXPECT_FALSE(ball().IsOnCrossMode());
    EXPECT_EQ(shots.Count() + crosses.Count() + passes.Count(), 0);

    // The vector has length 1 and is raised to 5 with its direction kept: 0.6 and 0.8 become 3 and
    // 4.
    ball().Shoot({0.6F, 0, 0.8F}, kicker());
    EXPECT_LT(Distance(ball().Velocity(), {3, 0, 4}), 1e-4F);
    EXPECT_EQ(ball().LastHolder(), &kicker());
}

TEST_F(BallTest, PassesOfEveryLengthRunTrueAndAreTakenByTheReceiver) {
    SetControlDifficulty(0);
    for (const float length : {5.0F, 12.0F, 20.0F, 28.0F}) {
        SCOPED_TRACE(length);
        Place(mate(), Spot + Axis::Right * length);
        ball().ResetBall(Spot);
        ball().Hold(kicker());
        EventLog<PlayerControlBallEvent> controls;

        ball().Pass(mate().Position(), kicker(), 1, true);
        RunUntil([] { return ball().HolderPlayer() == &mate(); }, 2);

        EXPECT_NEAR(ball().Position().z, Spot.z, 0.3F);
        ASSERT_EQ(controls.Count(), 1);
        EXPECT_GT(controls.payloads[0].Power, 0);
    }
}

TEST_F(BallTest, ShortPassesAreAimedWithTheLongBallSkillAndLongOnesWithThePassingSkill) {
    settings().IsDirectionErrorEnabled = true;
    settings().DirectionErrorModByVelocityCurve = AnimationCurve::Constant(8);
    // Full skill removes the error and zero skill leaves all 8. With longBall at 100 and passing
    // at 0, the error shows which skill was used: longBall at length 10, an even blend at 20,
    // passing at 30.
    settings().DirectionErrorSkillModCurve = {{0, 1}, {1, 0}};
    PlayerSkillCurves::Current()->PassingCurve = AnimationCurve::Linear();
    kicker().MatchPlayer->Player->longBall = 100;
    kicker().MatchPlayer->Player->passing = 0;
    kicker().MatchPlayer->Setup();

    for (const auto& [length, worstError] : {std::pair{10.0F, 0.0F}, {20, 4}, {30, 8}}) {
        std::vector<float> errors;
        for (int pass = 0; pass < 100; ++pass) {
            // No frame runs between passes, so the ball has not left Spot and the angle is that of
            // the kick itself.
            ball().Pass(Spot + Axis::Right * length, kicker(), 1, true);
            errors.push_back(Angle(Flat(ball().Velocity()), Axis::Right));
        }
        EXPECT_NEAR(std::ranges::max(errors), worstError, 0.4F);
        // The error varies between a quarter of the worst value and all of it, for example from 2
        // to 8.
        EXPECT_NEAR(std::ranges::min(errors), worstError / 4, 0.4F);
    }
}

TEST_F(BallTest, ACrossIsMarkedUntilItLandsWhereItWasExpected) {
    for (const float length : {18.0F, 30.0F}) {
        ball().ResetBall(Spot);
        ball().Cross(Spot + Axis::Right * length, kicker(), true);
        EXPECT_TRUE(ball().crossIndicator->IsActive());

        RunUntil([] { return !ball().IsOnCrossMode(); }, 3);

        EXPECT_LT(Distance(ball().Position(), ball().CrossTarget()), 1.5F) << length;
        EXPECT_FALSE(ball().crossIndicator->IsActive());
    }

    ball().Cross(Spot, kicker(), true);
    ball().ResetBall(Spot);
    EXPECT_FALSE(ball().IsOnCrossMode());
}

TEST_F(BallTest, ABallJustReleasedPassesThroughItsHolderAndBouncesOffAnybodyElse) {
    SetControlDifficulty(0);
    // Shot towards lower x, the ball first meets the kicker 1 away and then the mate 3 away. A
    // positive x speed at the end means that it passed the first and came back off the second.
    Place(mate(), Spot - Axis::Right * 3.0F);

    ball().Shoot({-20, 2, 0}, kicker());
    RunFrames(10);

    EXPECT_EQ(ball().LastTouchedPlayer(), &mate());
    EXPECT_EQ(ball().HolderPlayer(), nullptr);
    EXPECT_GT(ball().Velocity().x, 0);
}

TEST_F(BallTest, AKeeperEitherHoldsAShotOrIsSeenToSpillIt) {
    PlayerBase& keeper = *away().GamePlayers[0];
    for (const bool holds : {false, true}) {
        SetControlDifficulty(holds ? 0 : 1000);
        Place(keeper, Spot + Axis::Right * 12.0F);
        EventLog<KeeperSavesTheBallEvent> saves;
        EventLog<KeeperHitTheBallButCouldNotControlEvent> spills;

        ball().ResetBall(Spot);
        ball().Shoot({20, 4, 0}, kicker());
        // At a speed of 20 the 12 units take about 0.6 seconds, which leaves time for the keeper's
        // touch.
        RunFor(1.5F);

        EXPECT_EQ(saves.Count(), holds ? 1 : 0);
        EXPECT_EQ(spills.Count(), holds ? 0 : 1);
        EXPECT_EQ(ball().HolderPlayer() == &keeper, holds);
    }
}

TEST_F(BallTest, AHeldBallWaitsForTheRestartAndInPlayStaysOnThePitch) {
    const Vector3 beyondTheCorner{-2, 1, 70};
    match().MatchFlags = MatchStatus::WaitingForKickOff;
    EXPECT_FALSE(ball().HolderBehave(beyondTheCorner, {}, 10, 1));
    EXPECT_EQ(Flat(ball().Position()), Spot);

    match().MatchFlags = MatchStatus::Playing;
    EXPECT_TRUE(ball().HolderBehave(beyondTheCorner, {}, 10, 1));
    // x and z are held to the pitch corner at 0 and 60, while the height of 1 is kept.
    EXPECT_EQ(ball().Position(), Vector3(0, 1, 60));
}

TEST_F(BallTest, TheMeetingPointLiesAheadOfAMovingBallAndIsAlwaysANumber) {
    auto& options = *EngineOptions_BallDropPrediction::Current();
    // Starts from default options, so loaded tuning cannot shift the expected distance.
    options = {};
    options.RelaxationToVelocityCurve = {{0, 1}, {10, 0}};
    options.BallPrediction_Angle_Effect_DistanceCurve = AnimationCurve::Constant(1);
    Place(mate(), Spot + Axis::Forward * 5.0F);
    EXPECT_EQ(ball().BallPosition(mate()), Spot);

    SendBall(nullptr, Spot + Axis::Up, {10, 0, 0});
    EXPECT_LT(Distance(ball().BallPosition(mate()), Spot + Axis::Right * 13.44F), 0.05F);
    // The relaxation curve reaches 0 at 10, and with 10 passed here no lead over the ball remains.
    EXPECT_EQ(ball().BallPosition(mate(), 10), Spot);

    // A power this large overflows, and the result must fall back to the ball's ground point
    // instead of infinity or NaN.
    options.BallPrediction_Velocity_Pow = 1000;
    EXPECT_EQ(ball().BallPosition(mate()), Spot);
}

TEST_F(BallTest, ShotsAreAimedAwayFromABlockerAndNeverDownward) {
    GoalNet& goal = *match().goalNet1;
    PlayerBase* blocker = away().GamePlayers[0];
    // The blocker stands at z 31.5 and the kick comes from z 30, so targets below 30 are on the
    // open side. Targets are drawn at random, hence a threshold of 170 and not all 200.
    Place(*blocker, {4, 0, 31.5F});
    int onTheOpenSide = 0;
    for (int shot = 0; shot < 200; ++shot) {
        const ShootingTarget target = goal.GetShootingVector(kicker(), {&blocker, 1});
        onTheOpenSide += target.point->Position().z < Spot.z;
        EXPECT_GE(goal.GetShootingVectorFromPoint(kicker(), *target.point).y, 1);
    }
    EXPECT_GT(onTheOpenSide, 170);

    // Without goal points there is nothing to aim at, and the caller gets a null point.
    goal.goalPoints.clear();
    EXPECT_EQ(goal.GetShootingVector(kicker(), {&blocker, 1}).point, nullptr);
}

} // namespace
} // namespace Velmora::Testing
