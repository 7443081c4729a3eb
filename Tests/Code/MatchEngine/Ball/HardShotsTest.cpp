/*
 * Fires seeded random shots at the goals, a player's body and the lines, then checks where each
 * ball went and which events it raised. A test picks a target and a side, ShootAt turns them into
 * a start and a velocity, and Fly resets the match, sends the ball and steps the physics alone.
 * The resulting Flight holds the ball's position after each step together with the event counts.
 * The tests compare these two views, so a ball that tunnels through something shows up in the
 * path, and a missed or doubled announcement in the counts.
 */
#include "Content/Match/PitchLayout.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Physics.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

namespace Pitch = Content::PitchLayout;

constexpr int ShotsOfEachKind = 400;
constexpr float TopSpeed = 45;
constexpr float HalfMouth = Pitch::GoalWidth / 2;

/// Shoots on the real pitch under the real rules, stepping the physics alone so that no restart moves the ball.
class HardShotsTest : public MatchFixture {
protected:
    // The path has one position per physics step, starting after the first step, so the launch
    // point itself is not in it.
    struct Flight {
        std::vector<Vector3> path;
        int goals = 0;
        int outs = 0;
        int throwIns = 0;
        int woodwork = 0;

        // Counts the ways out of play together, so that Exits() == 1 beside goals == 1 also rules
        // out an extra out or throw-in for the same shot.
        int Exits() const { return goals + outs + throwIns; }
    };

    HardShotsTest() {
        StartPlay();
        ClearPitch();
    }

    // The time has to be positive: with zero seconds no step runs, and the path.back() that
    // callers use would read an empty vector.
    static Flight Fly(Vector3 from, Vector3 velocity, float seconds, PlayerBase* body = nullptr) {
        match().PlaceBall({});
        match().SetGoalColliders(false);
        match().SetOutColliders(false);
        match().MatchFlags = MatchStatus::Playing;
        // Just the given body takes part in the physics. With the default null no pointer matches,
        // so nobody can get in the way of the shot.
        for (PlayerBase* player : MatchManager::AllPlayers())
            player->PlayerController->SetIsPhysicsEnabled(player == body);
        SendBall(nullptr, from, velocity);
        // The spin vector equals the velocity, so the ball turns about its own line of flight,
        // faster for harder shots and not at all for a resting ball.
        ball().rigidbody->SetAngularVelocity(velocity);

        // The logs are opened after the ball is sent and read before they go out of scope, so the
        // counts belong to this flight alone.
        EventLog<GoalEvent> goals;
        EventLog<OutEvent> outs;
        EventLog<ThrowInEvent> throwIns;
        EventLog<BallHitTheWoodWorkEvent> woodwork;
        std::vector<Vector3> path;
        for (float time = 0; time < seconds; time += Time::PhysicsStep) {
            Runtime::Get<Physics>().Simulate();
            path.push_back(ball().Position());
        }
        return {path, goals.Count(), outs.Count(), throwIns.Count(), woodwork.Count()};
    }

    /// A hard shot that reaches the target from a few metres away in that direction.
    Flight ShootAt(Vector3 target, Vector3 side, float seconds, PlayerBase* body = nullptr) {
        // Example: 6 m at 40 m/s gives a flight time of 0.15 s. The start lies 6 m out along side,
        // and the velocity covers those 6 m back in that time.
        const float distance = random.Range(3.0F, 8.0F);
        const float flightTime = distance / random.Range(30.0F, TopSpeed);
        // Gravity moves the ball by g·t²/2 during the flight. Taking g·t/2 off the launch velocity
        // cancels exactly that, so the ball meets the target instead of dropping below it.
        const Vector3 drop = Physics::Gravity * flightTime / 2.0F;
        return Fly(target + side * distance, -side * distance / flightTime - drop, flightTime + seconds, body);
    }

    const GoalNet& EitherGoal() { return *(random.Range(0, 2) == 0 ? match().goalNet1 : match().goalNet2); }
    float EitherSide() { return random.Range(0, 2) == 0 ? -1.0F : 1.0F; }
    Vector3 Around(Vector3 direction, float degrees) { return Yaw(random.Range(-degrees, degrees)) * direction; }

    static bool IsInTheNet(const GoalNet& goal, Vector3 point) {
        // In the goal's own frame the mouth lies at z = 0 and the net behind it at negative z,
        // which lets one test serve both goals although they face opposite ways.
        const Vector3 local = goal.Object().InverseTransformPoint(point);
        return std::abs(local.x) < HalfMouth && local.y < Pitch::GoalHeight && local.z < 0 &&
               local.z > -Pitch::GoalDepth;
    }

    static bool IsOffThePitch(Vector3 point) {
        // The ball is out once its centre is more than a radius past a line. The extra millimetre
        // keeps a ball that just touches the line from counting as gone through rounding.
        const float whollyOver = Pitch::BallRadius + 1e-3F;
        return !Rect{Vector2{-whollyOver}, match().SizeOfField() + whollyOver}.Contains({point.x, point.z});
    }

    // The fixed seed repeats the same shots on each run, so the shot number printed by a failed
    // assertion is enough to find it again.
    RandomGenerator random{7};
};

TEST_F(HardShotsTest, NonePassesThroughAPostOrTheBar) {
    for (int shot = 0; shot < ShotsOfEachKind; ++shot) {
        const GoalNet& goal = EitherGoal();
        // The aim is the centre line of the post or bar, one radius outside the opening. Even
        // shots go for a post, odd ones for the bar.
        const Vector3 onPost{EitherSide() * (HalfMouth + Pitch::PostRadius), random.Range(0.3F, 2.0F), 0};
        const Vector3 onBar{random.Range(-3.0F, 3.0F), Pitch::GoalHeight + Pitch::PostRadius, 0};
        const Vector3 target = goal.Object().TransformPoint(shot % 2 == 0 ? onPost : onBar);

        const Flight flight = ShootAt(target, Around(goal.Direction(), 25), 0.2F);

        ASSERT_GE(flight.woodwork, 1) << shot;
        ASSERT_EQ(flight.Exits(), 0) << shot;
        // Hitting the woodwork is not enough: the ball must end more than a metre back on the
        // pitch side, as a ball that touched the post and slipped behind it would not.
        ASSERT_GT(Dot(flight.path.back() - target, goal.Direction()), 1) << shot;
    }
}

TEST_F(HardShotsTest, EveryShotIntoTheMouthIsOneGoalAndStaysInTheNet) {
    for (int shot = 0; shot < ShotsOfEachKind; ++shot) {
        const GoalNet& goal = EitherGoal();
        const Vector3 target = goal.Object().TransformPoint({random.Range(-3.2F, 3.2F), random.Range(0.2F, 2.2F), 0});

        const Flight flight = ShootAt(target, Around(goal.Direction(), 60), 1.5F);

        ASSERT_EQ(flight.goals, 1) << shot;
        // Together with the goal count this excludes an out announced when the ball crosses the
        // goal line on its way into the net.
        ASSERT_EQ(flight.Exits(), 1) << shot;
        ASSERT_TRUE(IsInTheNet(goal, flight.path.back())) << shot;
    }
}

TEST_F(HardShotsTest, NoneEntersTheGoalThroughTheSideNetting) {
    for (int shot = 0; shot < ShotsOfEachKind; ++shot) {
        const GoalNet& goal = EitherGoal();
        const float side = EitherSide();
        // The target is a point on the side netting, behind the goal line. The shot comes from
        // outside the goal and slightly from the front, so its start may lie on either side of
        // that line.
        const Vector3 target =
            goal.Object().TransformPoint({side * HalfMouth, random.Range(0.2F, 2.2F), random.Range(-1.8F, -0.7F)});
        const Vector3 from = goal.Object().Rotation() * Normalized(Vector3(side, 0, random.Range(0.1F, 0.8F)));

        const Flight flight = ShootAt(target, from, 0.5F);

        ASSERT_EQ(flight.outs, 1) << shot;
        ASSERT_EQ(flight.Exits(), 1) << shot;
        // The whole path is searched, since a ball could pass in through one side and leave
        // through the other and still end outside.
        ASSERT_TRUE(std::ranges::none_of(flight.path, std::bind_front(IsInTheNet, std::cref(goal)))) << shot;
    }
}

TEST_F(HardShotsTest, NonePassesThroughABody) {
    for (int shot = 0; shot < ShotsOfEachKind; ++shot) {
        PlayerBase& body = *away().GamePlayers[shot % 2]; // The keeper's is the slimmest.
        const Vector3 spot{20, 0, 30};
        const Vector3 side = Around(Axis::Right, 180);
        Place(body, spot);

        const Flight flight = ShootAt(spot + Axis::Up * random.Range(0.7F, 1.2F), side, 0.1F, &body);

        ASSERT_EQ(ball().LastTouchedPlayer(), &body) << shot;
        // A positive value means that the ball ended on the side it came from. One that went
        // through the body would end on the far side even if the touch was noticed.
        ASSERT_GT(Dot(flight.path.back() - spot, side), 0) << shot;
    }
}

TEST_F(HardShotsTest, EveryBallThatLeavesThePitchIsAnnouncedOnceHoweverHighOrFast) {
    int leavers = 0;
    for (int shot = 0; shot < ShotsOfEachKind; ++shot) {
        const Vector3 from{random.Range(0.0F, match().SizeOfField().x), Pitch::BallRadius,
                           random.Range(0.0F, match().SizeOfField().y)};
        // A negative pitch angle tilts the aim upward, so the kicks range from flat along the
        // grass to 80 degrees, in any compass direction.
        const Vector3 aim = Euler(-random.Range(0.0F, 80.0F), random.Range(0.0F, 360.0F), 0) * Axis::Forward;

        const Flight flight = Fly(from, aim * random.Range(15.0F, TopSpeed), 5);

        const bool left = std::ranges::any_of(flight.path, IsOffThePitch);
        // The path decides what to expect: one announcement if any step was wholly over a line,
        // otherwise none, wherever the ball ended.
        ASSERT_EQ(flight.Exits(), left ? 1 : 0) << shot;
        leavers += left;
    }
    // Guards the test itself. If 200 or fewer of the 400 balls left the pitch, the loop would
    // mostly have checked balls that stayed in.
    EXPECT_GT(leavers, ShotsOfEachKind / 2);
}

TEST_F(HardShotsTest, ABallOnTheLineIsStillInPlay) {
    // The centre is 0.1 beyond the touchline and then the goal line, but part of the ball still
    // overlaps the line. The last case puts the centre a radius and a centimetre out, which is
    // wholly over.
    EXPECT_EQ(Fly({30, Pitch::BallRadius, -0.1F}, {}, 0.2F).Exits(), 0);
    EXPECT_EQ(Fly({-0.1F, Pitch::BallRadius, 30}, {}, 0.2F).Exits(), 0);
    EXPECT_EQ(Fly({30, Pitch::BallRadius, -Pitch::BallRadius - 0.01F}, {}, 0.2F).throwIns, 1);
}

} // namespace
} // namespace Velmora::Testing
