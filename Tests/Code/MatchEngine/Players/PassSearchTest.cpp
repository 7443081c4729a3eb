/*
 * Checks which receiver a passer picks, where the ball is to go and whether it travels low or
 * high. SetUp replaces the tuning with fixed values, so the distances and angles used in the tests
 * can be worked out from them. The search gives back a target that may be invalid, and that is how
 * the tests see that nobody could be passed to.
 */
#include "Tests/Code/MatchEngine/Players/DrillFixture.h"

namespace Velmora::Testing {
namespace {

using Players::PassTarget;
using Players::PassType;

const Vector3 Spot{30, 0, 30};

/// One option, straight to the feet, and a fixed way of judging it: the shipped tuning is free to change.
class PassSearchTest : public DrillFixture {
protected:
    void SetUp() override {
        DrillFixture::SetUp();
        EngineSettings& tuning = settings();
        tuning.ThroughtPassOptions = {{.Name = "Feet", .IsEnabled = true}};
        tuning.PassingCrossPriority = 0;
        tuning.PassingOptionDistanceToPriority = 0.1F;
        tuning.PassingOptionPriorityPower = 5;
        tuning.PassingFieldBoundCheck = 5;
        tuning.MinimumPassDistance = 3;
        tuning.PassingBackwardMaxDistance = 20;
        tuning.CanSeeSecureAngleBetweenPasserAndThread = 20;
        // The curves that modify the angle are constantly 1 and the one that adds to a distance is
        // 0, so the 20 degrees above apply unchanged.
        tuning.CanSeeSecureAngleModifierByBallProgressCurve = AnimationCurve::Constant(1);
        tuning.CanSeeAngleModByDistanceCurve = AnimationCurve::Constant(1);
        tuning.CanSeeThreadDistanceAdditionByBallProgress = AnimationCurve::Constant(0);
        tuning.PassingCrossBlockApproveDistanceToPasserByDistance = AnimationCurve::Constant(4);
        tuning.PassingCrossBlockApproveDistanceToTargetByDistance = AnimationCurve::Constant(4);
        Stand(passer(), Spot);
    }

    static PlayerBase& passer() { return Home(5); }

    static PassTarget BestOf(std::vector<PlayerBase*> teammates, bool ignoreChecks = false) {
        return passer().FindPassTarget(teammates, passer().TargetGoalNet(), ignoreChecks);
    }

    // The passer is in the list as well, so an invalid result also shows that he was not chosen
    // himself.
    static PassTarget PassTo(Vector3 position, bool ignoreChecks = false) {
        Stand(Home(6), position);
        return BestOf({&passer(), &Home(6)}, ignoreChecks);
    }
};

TEST_F(PassSearchTest, ItPrefersProgressAndOnATieTheGround) {
    Stand(Home(6), {25, 0, 20});
    // He is about 15.8 metres away against 11.2 for the other, but he is ahead of the passer and
    // the other is behind.
    Stand(Home(7), {35, 0, 45});
    const PassTarget pass = BestOf({&Home(6), &Home(7)});
    EXPECT_EQ(pass.ActualTarget, &Home(7));
    EXPECT_EQ(pass.PassType, PassType::ShortPass);
    EXPECT_EQ(pass.OptionName, "Feet");
    EXPECT_LT(Distance(pass.Position, Home(7).Position()), 0.01F);

    settings().PassingCrossPriority = 1;
    EXPECT_EQ(BestOf({&Home(6), &Home(7)}).PassType, PassType::LongPass);
}

TEST_F(PassSearchTest, ItPassesOverThoseWhoAreTooNearTooDeepOrByTheLine) {
    EXPECT_TRUE(PassTo({15, 0, 30}).IsValid());
    // He is 24 metres back, over the limit of 20, although 6 metres from the goal line still
    // clears the bound of 5.
    EXPECT_FALSE(PassTo({6, 0, 30}).IsValid());
    EXPECT_TRUE(PassTo({6, 0, 30}, true).IsValid());
    EXPECT_FALSE(PassTo({30, 0, 32}).IsValid());
    EXPECT_TRUE(PassTo({30, 0, 6}).IsValid());
    EXPECT_FALSE(PassTo({30, 0, 4}).IsValid());
}

TEST_F(PassSearchTest, ItPassesOverThoseWhoAreDownOrOffside) {
    match().PlaceBall({20, 0, 2});
    Stand(Home(6), {55, 0, 10});
    RunFrames(1);
    ASSERT_TRUE(Home(6).IsInOffside());
    EXPECT_THAT(passer().AvailablePassTargets(std::array{&Home(6)}, {}), testing::IsEmpty());

    Stand(Home(7), {30, 0, 15});
    Home(7).PlayerController->SetIsPhysicsEnabled(false);
    EXPECT_FALSE(BestOf({&Home(7)}).IsValid());
}

TEST_F(PassSearchTest, AnOpponentInTheLaneIsPlayedOverUnlessHeIsTooClose) {
    const Vector3 receiver{30, 0, 10};
    // Seen from the passer at (30, 30) along the lane to (30, 10), the first opponent is about 27
    // degrees off and outside the 20, the second about 17 and inside. The last two stand 3 metres
    // from the passer and from the receiver, within the 4 that rule out a high ball.
    const std::pair<Vector3, std::optional<PassType>> cases[] = {
        {{35, 0, 20}, PassType::ShortPass},
        {{33, 0, 20}, PassType::LongPass},
        {{30, 0, 27}, std::nullopt},
        {{30, 0, 13}, std::nullopt},
    };
    for (const auto& [opponent, type] : cases) {
        Stand(Away(5), opponent);
        const PassTarget pass = PassTo(receiver);
        EXPECT_EQ(pass.IsValid() ? std::optional(pass.PassType) : std::nullopt, type) << fmt::format("{}", opponent);
    }

    Stand(Away(5), {33, 0, 20});
    Stand(Home(0), receiver);
    EXPECT_FALSE(BestOf({&Home(0)}).IsValid()) << "A keeper gets no high balls.";
}

TEST_F(PassSearchTest, AnOptionLeadsTowardTheGoalAndMayNeedAForwardRun) {
    settings().ThroughtPassOptions = {
        {.Name = "Off"},
        {.Name = "Through", .ToTargetGoalNetOnXAxis = 0.1F, .ToTargetGoalNetOnZAxis = 0.5F, .IsEnabled = true},
        {.Name = "Run", .ToAttackMultiplier = 0.2F, .OnlyWhenRunningForward = true, .IsEnabled = true},
    };
    Stand(Home(6), {35, 0, 10});
    const auto points = passer().FindPassPositions(Home(6));
    ASSERT_EQ(points.size(), 2U);
    // With the goal at (85, 30), 0.1 of the 50 metres in x and 0.5 of the 20 in z take (35, 10) to
    // (40, 20); 0.2 of both gives (45, 14).
    EXPECT_LT(Distance(Flat(points[0].Position), {40, 0, 20}), 0.05F);
    EXPECT_LT(Distance(Flat(points[1].Position), {45, 0, 14}), 0.05F);

    Stand(Home(6), {35, 0, 10}, -90);
    EXPECT_EQ(passer().FindPassPositions(Home(6)).size(), 1U);
}

TEST_F(PassSearchTest, FifteenOptionsAreOneTooMany) {
    auto& options = settings().ThroughtPassOptions;
    // The list already holds one option, so 13 are added. Fourteen still work, and the next one
    // makes the search fail with a single logged error.
    options.resize(14, {.Name = "Another", .IsEnabled = true});
    EXPECT_TRUE(PassTo({30, 0, 15}).IsValid());

    options.push_back(options.back());
    EXPECT_FALSE(PassTo({30, 0, 15}).IsValid());
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::StartsWith("Pass points has 15")));
}

} // namespace
} // namespace Velmora::Testing
