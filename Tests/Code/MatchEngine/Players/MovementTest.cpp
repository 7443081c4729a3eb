/*
 * Puts players at a known spot, calls their movement methods directly and checks the speed, facing
 * and position that come out. The last test lets the match itself run to see where the officials
 * settle. A run to a target calls MoveTo again on each frame until it reports arrival, while the
 * speed table reads the effect of a single call.
 */
#include "Code/MatchEngine/Players/Referee/AbstractReferee.h"
#include "Tests/Code/MatchEngine/Players/DrillFixture.h"

namespace Velmora::Testing {
namespace {

constexpr float Tick = 0.025F;
const Vector3 Start{20, 0, 30};

using MovementTest = DrillFixture;

TEST_F(MovementTest, ThePaceAndTheSharpnessOfTheTurnSetTheTargetSpeed) {
    // The speeds fit a player facing +x: a target straight ahead gives the full share for his
    // pace, one 90 degrees to the side halves 1 to 0.5, and one behind him gives 0. The 7 in the
    // third row is height, which must not count as a turn.
    const struct {
        MovementType pace;
        Vector3 offset;
        float speed;
    } cases[] = {
        {MovementType::Relax, {10, 0, 0}, 0.25F},    {MovementType::Normal, {10, 0, 0}, 0.75F},
        {MovementType::BestHeCanDo, {10, 7, 0}, 1},  {MovementType::BestHeCanDo, {0, 0, 10}, 0.5F},
        {MovementType::BestHeCanDo, {-10, 0, 0}, 0},
    };
    for (const auto& [pace, offset, speed] : cases) {
        Stand(Home(5), Start);
        EXPECT_FALSE(Home(5).MoveTo(Tick, Start + offset, true, pace));
        EXPECT_NEAR(Home(5).TargetMoveSpeed(), speed, 0.002F) << fmt::format("{} to {}", pace, offset);
    }
}

TEST_F(MovementTest, HeTurnsReachesHisTopSpeedAndComesToRestAtTheTarget) {
    PlayerBase& runner = Home(5);
    const Vector3 target{5, 0, 12};
    Stand(runner, Start);

    float fastest = 0;
    RunUntil([&] {
        fastest = std::max(fastest, runner.MoveSpeed());
        return runner.MoveTo(Tick, target, true, MovementType::BestHeCanDo);
    });
    EXPECT_NEAR(fastest, runner.MatchPlayer->GetTopSpeed(), 0.05F);
    EXPECT_LT(Angle(runner.PlayerController->Forward(), target - Start), 10);

    for (int frame = 0; frame < 120; ++frame) {
        runner.Stop(Tick);
        RunFrames(1);
    }
    EXPECT_LT(Distance(runner.Position(), target), 1);
    EXPECT_EQ(runner.Position().y, 0);
}

TEST_F(MovementTest, NobodyMovesWhilePlayIsStoppedOrTowardAPointThatIsNotANumber) {
    PlayerBase& runner = Home(5);
    Stand(runner, Start);
    // A NaN compares unequal even to itself, so the equality with Start below fails if either call
    // lets one into the position.
    runner.MoveTo(Tick, Vector3(std::nanf("")), true, MovementType::BestHeCanDo);
    runner.PlayerController->SetInstantPosition(Vector3(std::nanf("")));
    RunFrames(5);
    EXPECT_EQ(runner.Position(), Start);
    EXPECT_TRUE(IsFinite(runner.Direction()) && IsFinite(runner.PlayerController->Forward()));

    match().MatchFlags = MatchStatus::WaitingForKickOff;
    runner.MoveTo(Tick, Start + Vector3(10, 0, 0), true, MovementType::BestHeCanDo);
    runner.ProcessMovement(0, 1);
    EXPECT_GT(runner.MoveSpeed(), 1);
    EXPECT_EQ(runner.Position(), Start);
}

TEST_F(MovementTest, HowSquarelyHeMustFaceATargetDependsOnTheBall) {
    PlayerBase& player = Home(5);
    Stand(player, Start, 0);
    // For a tolerance of 60, a direction 59 degrees to one side is accepted and one 61 degrees to
    // the other side is refused.
    const auto expectTolerance = [&](float degrees) {
        EXPECT_TRUE(player.LookTo(0, Yaw(degrees - 1) * Axis::Forward)) << degrees;
        EXPECT_FALSE(player.LookTo(0, Yaw(-degrees - 1) * Axis::Forward)) << degrees;
    };

    expectTolerance(60);
    GiveBall(player, 1);
    expectTolerance(120);
    // He still has the ball here, so the 10 degrees for a throw must win over the 120 for a
    // holder.
    player.IsThrowHolder = true;
    expectTolerance(10);
}

TEST_F(MovementTest, ARunBendsAwayFromAnOpponentByAtMostFiftyDegrees) {
    const Vector3 ahead = Start + Vector3(10, 0, 0);
    const auto bent = [&] {
        Vector3 target = ahead;
        Home(5).AvoidMarkers(away().GamePlayers, target, 7);
        return target;
    };
    Stand(Home(5), Start);
    EXPECT_EQ(bent(), ahead);

    Stand(Away(5), Start + Vector3(1.5F, 0, 0.5F));
    // Besides being turned by the full 50 degrees, the target is drawn in from 10 metres to 2.
    EXPECT_LT(Distance(bent(), Start + Yaw(50) * Vector3(2, 0, 0)), 0.001F);

    Away(5).PlayerController->SetIsPhysicsEnabled(false);
    EXPECT_EQ(bent(), ahead);
}

TEST_F(MovementTest, TheOfficialsTakeUpTheirPosts) {
    // Slot 0 is left out, so these ten share the line x = 70 that the first official has to match.
    for (int slot = 1; slot < 11; ++slot)
        Stand(Away(slot), {70, 0, 10.0F + 3 * slot});
    match().PlaceBall({62, 0, 30});
    RunFor(12);

    const auto officials = match().Referees();
    EXPECT_LT(Distance(officials[0]->Position(), {70, 0, -0.5F}), 1.5F);
    EXPECT_LT(Distance(officials[1]->Position(), {42, 0, 40}), 1.5F);
    EXPECT_LT(Distance(officials[2]->Position(), {42, 0, 60.5F}), 1.5F);
    EXPECT_LT(Angle(officials[0]->PlayerController->Forward(), Axis::Forward), 5);
    EXPECT_FALSE(officials[1]->IsPhysicsEnabled());
}

} // namespace
} // namespace Velmora::Testing
