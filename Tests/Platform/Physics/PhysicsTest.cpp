/*
 * Runs small scenes of balls, walls and planes on the Bullet backend and checks motion, callbacks
 * and queries. Most tests advance by frames through the fixture; those that need an exact number
 * of steps call the simulation directly. The fixture installs the physics before a test adds a
 * body.
 */
#include "Platform/Backends/Bullet/BulletPhysics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Scenes.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using testing::ElementsAre;

class PhysicsTest : public RuntimeFixture {
protected:
    static constexpr float Radius = 0.1F;

    PhysicsTest() { runtime.Install<Physics, BulletPhysics>(); }

    static Rigidbody& AddBall(Vector3 position, Vector3 velocity = {}) {
        SceneObject& object = SceneObject::Create("Ball");
        object.SetPosition(position);
        auto& body = object.Add<Rigidbody>();
        body.continuous = true;
        body.SetVelocity(velocity);
        auto& collider = object.Add<CapsuleCollider>();
        collider.radius = Radius;
        // Without height the capsule is a sphere.
        collider.height = 0;
        collider.material.bounciness = 1;
        return body;
    }

    /// Across the x axis.
    static BoxCollider& AddWall(float x) {
        auto& wall = Spawn<BoxCollider>();
        wall.center = {x, 0, 0};
        wall.size = {0.1F, 100, 100};
        wall.material = {.friction = 0, .bounciness = 0.5F};
        return wall;
    }

    static Collider& ColliderOf(const Rigidbody& body) { return *body.Object().Get<Collider>(); }
};

TEST_F(PhysicsTest, AFastBallReboundsFromAThinWallAndIsToldOnceWithTheWholeImpulse) {
    AddWall(5);
    // In a step of 0.02 s the ball covers 0.88, far more than the wall's thickness of 0.1, so it
    // could pass through between two steps if it were not marked as continuous.
    Rigidbody& ball = AddBall({}, {44, 0, 0});
    std::vector<float> impulses;
    ball.onCollisionEnter = [&](const Collision& collision) { impulses.push_back(collision.impulse.x); };

    RunFor(0.3F);

    // The bounciness of 1 and 0.5 leaves half the speed, turned round. From 44 to -22 the velocity
    // changes by -66, which is the impulse for a mass of 1.
    EXPECT_NEAR(ball.Velocity().x, -22, 0.1F);
    EXPECT_THAT(impulses, ElementsAre(testing::FloatNear(-66, 0.5F)));
}

TEST_F(PhysicsTest, ARestingBallStaysInContactAndComesBackFromBeingHeld) {
    Spawn<PlaneCollider>();
    Rigidbody& ball = AddBall({0, Radius, 0});
    int entered = 0;
    int stayed = 0;
    ball.onCollisionEnter = [&](const Collision&) { ++entered; };
    ball.onCollisionStay = [&](const Collision&) { ++stayed; };
    RunFor(1);
    EXPECT_EQ(entered, 1);
    // One second has 50 steps; the first contact enters and the later ones stay, with a few to
    // spare.
    EXPECT_GT(stayed, 45);

    ball.SetKinematic(true);
    ball.Object().SetPosition({3, 1, 0});
    RunFor(1);
    EXPECT_EQ(ball.Position(), Vector3(3, 1, 0));

    // Let go at a height of 1, the ball must fall again and have settled after two seconds.
    ball.SetKinematic(false);
    RunFor(2);
    EXPECT_LT(Distance(ball.Position(), {3, Radius, 0}), 0.01F);
}

TEST_F(PhysicsTest, DampingDividesTheVelocityAtEachStep) {
    Rigidbody& ball = AddBall({}, {10, 0, 0});
    ball.linearDamping = 1;
    for (int step = 0; step < 50; ++step)
        Runtime::Get<Physics>().Simulate();
    // Each step divides by 1 + 1 * 0.02, which leaves about 3.72. Multiplying by 0.98 instead
    // would give 3.64 and fail.
    EXPECT_NEAR(ball.Velocity().x, 10 / std::pow(1.02F, 50.0F), 0.01F);
}

TEST_F(PhysicsTest, IgnoresAreCountedAndFreeAPairThatAlreadyTouches) {
    Collider& ground = Spawn<PlaneCollider>();
    Rigidbody& ball = AddBall({0, Radius, 0});
    // Lets the two touch first, so that ignoring them has to undo an existing contact.
    RunFor(0.2F);
    const auto fallsThrough = [&] {
        ball.SetPosition({0, Radius, 0});
        ball.SetVelocity({});
        RunFor(0.5F);
        return ball.Position().y < 0;
    };

    Physics::IgnoreCollision(ColliderOf(ball), ground);
    // The same pair the other way round counts as a second ignore, so it takes two calls to undo
    // them.
    Physics::IgnoreCollision(ground, ColliderOf(ball));
    EXPECT_TRUE(fallsThrough());
    Physics::IgnoreCollision(ColliderOf(ball), ground, false);
    EXPECT_TRUE(fallsThrough());
    Physics::IgnoreCollision(ColliderOf(ball), ground, false);
    EXPECT_FALSE(fallsThrough());
}

TEST_F(PhysicsTest, TriggersCrossedWithinOneStepAreSensedInOrderAndStopNothing) {
    // The farther wall is added first, so the order expected below can't come from the order of
    // creation.
    for (const float x : {0.7F, 0.3F})
        AddWall(x).isTrigger = true;
    // A solid wall between the triggers, with no layers in its mask, must neither stop the ball
    // nor be reported.
    AddWall(0.5F).layerMask = 0;
    // At this speed the ball covers a whole unit in one step and passes both triggers within it.
    Rigidbody& ball = AddBall({}, {50, 0, 0});
    std::vector<float> crossed;
    ball.onTriggerStay = [&](Collider& trigger) { crossed.push_back(trigger.center.x); };

    RunFor(0.2F);

    EXPECT_THAT(crossed, ElementsAre(0.3F, 0.7F));
    EXPECT_EQ(ball.Velocity().x, 50);
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyFromFrameToFrame) {
    Rigidbody& ball = AddBall({}, {6, 0, 0});
    ball.interpolated = true;
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.Position().x;
        RunFrames(1);
        // Without interpolation the position would change just when a step falls in the frame, not
        // evenly.
        EXPECT_NEAR(ball.Position().x - before, 6 * FrameTime, 1e-3F);
    }
}

TEST_F(PhysicsTest, OverlapBoxFindsTheEnabledCollidersOfItsLayersByTheirTrueShape) {
    const auto addBody = [](Vector3 position, int layer) -> Collider& {
        auto& capsule = Spawn<CapsuleCollider>();
        capsule.Object().SetPosition(position);
        capsule.Object().layer = layer;
        return capsule;
    };
    // The sizes given to the query are half extents, so the box ends at x = 3, 0.4 from this
    // capsule's axis. The corner is 0.57 away from the next one's, beyond its radius.
    Collider& beside = addBody({3.4F, 1, 0}, 8);
    addBody({3.4F, 1, 3.4F}, 8); // Only its bounds reach the box's corner.
    addBody({}, 9);
    addBody({}, 8).SetEnabled(false);

    std::array<Collider*, 4> found{};
    // The mask selects layer 8 alone, which leaves out the body on layer 9 although it stands in
    // the middle of the box.
    EXPECT_EQ(Physics::OverlapBox({}, {3, 1, 3}, found, 1U << 8), 1U);
    EXPECT_EQ(found[0], &beside);
}

TEST_F(PhysicsTest, ASceneComesOutTheSameWhateverRanBeforeIt) {
    const auto play = [this](int ballCount) {
        Spawn<PlaneCollider>();
        std::vector<Rigidbody*> balls;
        // Speeds fall from left to right, from 1 at x = 0 to -1.25 at x = 2.25, so the balls run
        // into each other and small differences would grow.
        for (float x = 0; std::ssize(balls) < ballCount; x += 0.25F)
            balls.push_back(&AddBall({x, Radius, x * x / 50}, {1 - x, 0, 0}));
        for (int step = 0; step < 100; ++step)
            Runtime::Get<Physics>().Simulate();

        std::vector<float> ends;
        for (const Rigidbody* ball : balls)
            ends.push_back(ball->Position().z);
        // Clears the scene, and the frame below lets the removal take effect before the next
        // round.
        for (SceneObject* root : Scenes::Roots())
            root->Destroy();
        RunFrames(1);
        return ends;
    };

    const std::vector<float> first = play(10);
    // A larger round in between disturbs what the engine keeps from one scene to the next; the
    // repeat must still match exactly, with no tolerance.
    play(17);
    EXPECT_EQ(play(10), first);
}

} // namespace
} // namespace Velmora::Testing
