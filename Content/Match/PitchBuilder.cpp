#include "Content/Match/PitchBuilder.h"

#include "Code/Utilities/Layers.h"
#include "Code/Utilities/Tags.h"
#include "Content/Grounds/Balls.h"
#include "Content/Match/Markers.h"
#include "Content/Match/PitchLayout.h"

namespace Velmora::Content {

using namespace PitchLayout;
using MatchEngine::Ball;
using MatchEngine::GoalNet;

namespace {

// The ball's own friction and bounciness are 1, so each surface's values are the ones that count.
constexpr PhysicsMaterial Leather{.friction = 1, .bounciness = 1, .rollingFriction = 0.02F};
constexpr PhysicsMaterial Grass{.friction = 0.6F, .bounciness = 0.55F};
constexpr PhysicsMaterial Woodwork{.friction = 0.3F, .bounciness = 0.65F};
constexpr PhysicsMaterial Netting{.friction = 1, .bounciness = 0.04F};
constexpr PhysicsMaterial Boards{.friction = 0.5F, .bounciness = 0.25F};

constexpr float BallMass = 0.43F; ///< kg
constexpr float BallDamping = 0.1F;
constexpr float BallGatherSpeed = 5; ///< A ball that is taken reaches the feet in 1 / this seconds.

/// The volumes reach beyond the edge of the ball's world, so that nothing flies over them or past them.
constexpr float Far = Ball::MAX_WORLD_POW + 50;
/// A ball first touches a volume that starts this far beyond a line when all of it has crossed that line.
constexpr float BallWidth = 2 * BallRadius;
constexpr float BoardThickness = 0.3F;
constexpr float NetThickness = 2 * PostRadius;
constexpr float OuterSkin = 0.02F;
constexpr float HalfMouth = GoalWidth / 2;

/// Where shots are aimed: metres to the side of the goal's middle, and up.
constexpr Vector2 TargetPoints[] = {{-3, 0.3F},    {3, 0.3F},    {-2.9F, 1.1F}, {2.9F, 1.1F},
                                    {-2.7F, 1.9F}, {2.7F, 1.9F}, {-1.6F, 0.4F}, {1.6F, 0.4F},
                                    {-1.2F, 1.7F}, {1.2F, 1.7F}, {0, 1}};

/// Only the ball meets the fixtures; footballers run through them.
template <class Shape>
Shape& AddFixture(SceneObject& parent, std::string name, std::string_view tag, Vector3 position) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    object.tag = tag;
    object.layer = Layers::Ground;
    Shape& shape = object.Add<Shape>();
    shape.layerMask = Layers::Mask(Layers::Ball);
    return shape;
}

/// Between two opposite corners.
BoxCollider& AddBox(SceneObject& parent, std::string name, std::string_view tag, Vector3 from, Vector3 to) {
    auto& box = AddFixture<BoxCollider>(parent, std::move(name), tag, (from + to) / 2.0F);
    box.size = glm::abs(to - from);
    return box;
}

void AddVolume(SceneObject& parent, std::string_view tag, Vector3 from, Vector3 to) {
    AddBox(parent, std::string(tag), tag, from, to).isTrigger = true;
}

void AddBoards(SceneObject& pitch) {
    const Vector3 near{-BoardsBeyondGoalLine, 0, -BoardsBeyondTouchline};
    const Vector3 far{PitchLayout::Length + BoardsBeyondGoalLine, BoardHeight, Width + BoardsBeyondTouchline};
    AddBox(pitch, "Boards", {}, near, {far.x, far.y, near.z - BoardThickness}).material = Boards;
    AddBox(pitch, "Boards", {}, near, {near.x - BoardThickness, far.y, far.z}).material = Boards;
    AddBox(pitch, "Boards", {}, far, {near.x, near.y, far.z + BoardThickness}).material = Boards;
    AddBox(pitch, "Boards", {}, far, {far.x + BoardThickness, near.y, near.z}).material = Boards;
}

// A goal is laid out in its own space: x runs along the goal line, and +z leads into the pitch.

SceneObject& AddBar(SceneObject& goal, std::string name, Vector3 middle, float length) {
    auto& bar = AddFixture<CapsuleCollider>(goal, std::move(name), Tags::WOODWORK_TAG, middle);
    bar.radius = PostRadius;
    bar.height = length;
    bar.material = Woodwork;
    return bar.Object();
}

void AddFrame(GoalNet& goalNet) {
    SceneObject& goal = goalNet.Object();
    const float side = HalfMouth + PostRadius;
    const float top = GoalHeight + PostRadius;
    // The posts go as far into the ground as they rise, so that their middles mark the ends of the goal line.
    goalNet.leftLimit = AddBar(goal, "Left post", {side, 0, 0}, 2 * (top + PostRadius));
    goalNet.rightLimit = AddBar(goal, "Right post", {-side, 0, 0}, 2 * (top + PostRadius));
    AddBar(goal, "Crossbar", {0, top, 0}, 2 * (side + PostRadius)).SetLocalRotation(Euler(0, 0, 90));
}

/// Two sides, a roof and a back, from `inner` to `outer` metres outside the space within the goal.
SceneObject& AddNet(SceneObject& goal, std::string name, std::string_view tag, float inner, float outer) {
    SceneObject& net = goal.AddChild(std::move(name));
    const Vector3 in{HalfMouth + inner, GoalHeight + inner, -GoalDepth - inner};
    const Vector3 out{HalfMouth + outer, GoalHeight + outer, -GoalDepth - outer};
    const float front = -2 * PostRadius;
    for (const float side : {-1.0F, 1.0F})
        AddBox(net, "Side", tag, {side * in.x, 0, front}, {side * out.x, out.y, out.z}).material = Netting;
    AddBox(net, "Roof", tag, {-out.x, in.y, front}, out).material = Netting;
    AddBox(net, "Back", tag, {-out.x, 0, in.z}, out).material = Netting;
    return net;
}

/// Keeps a scored ball from coming back out.
SceneObject& AddMouthStop(SceneObject& goal) {
    auto& stop = AddBox(goal, "Goal colliders", {}, {-HalfMouth, 0, 0}, {HalfMouth, GoalHeight, BallWidth});
    stop.material = Netting;
    return stop.Object();
}

/// The goal's volume lies within the net and the out volumes around it, so no ball is ever in both.
void AddGoalLineVolumes(SceneObject& goal) {
    const Vector3 outside{HalfMouth + NetThickness, GoalHeight + NetThickness, -GoalDepth - NetThickness};
    AddVolume(goal, Tags::GOAL_ACTION_TAG, {-HalfMouth, 0, -BallWidth}, {HalfMouth, GoalHeight, -GoalDepth});
    for (const float side : {-1.0F, 1.0F})
        AddVolume(goal, Tags::OUT_ACTION_TAG, {side * outside.x, 0, -BallWidth}, {side * Far, Far, -Far});
    AddVolume(goal, Tags::OUT_ACTION_TAG, {-outside.x, outside.y, -BallWidth}, {outside.x, Far, -Far});
    AddVolume(goal, Tags::OUT_ACTION_TAG, {-outside.x, 0, outside.z}, {outside.x, outside.y, -Far});
}

void AddBallBody(SceneObject& object) {
    auto& rigidbody = object.Add<Rigidbody>();
    rigidbody.mass = BallMass;
    rigidbody.linearDamping = rigidbody.angularDamping = BallDamping;
    rigidbody.continuous = true;
    rigidbody.interpolated = true;

    auto& collider = object.Add<CapsuleCollider>();
    collider.radius = BallRadius;
    collider.height = BallWidth;
    collider.material = Leather;
}

} // namespace

void AddPitch(SceneObject& parent) {
    SceneObject& pitch = parent.AddChild("Pitch");
    AddFixture<PlaneCollider>(pitch, "Grass", {}, {}).material = Grass;
    AddBoards(pitch);
    AddVolume(pitch, Tags::THROW_IN_ACTION_TAG, {0, 0, -BallWidth}, {PitchLayout::Length, Far, -Far});
    AddVolume(pitch, Tags::THROW_IN_ACTION_TAG, {0, 0, Width + BallWidth}, {PitchLayout::Length, Far, Far});
}

GoalNet& AddGoal(SceneObject& parent, PitchEnd end) {
    const bool left = end == PitchEnd::Left;
    SceneObject& goal =
        parent.AddChild(left ? "Left goal" : "Right goal", {left ? 0 : PitchLayout::Length, 0, Centre.z});
    goal.SetLocalRotation(Yaw(left ? 90 : -90));

    auto& goalNet = goal.Add<GoalNet>();
    goalNet.middlePoint = goal;
    for (const Vector2& point : TargetPoints)
        goalNet.goalPoints.push_back(goal.AddChild("Goal point", Vector3(point, 0)));

    AddFrame(goalNet);
    AddNet(goal, "Net", Tags::GOALNET_TAG, 0, NetThickness);
    AddGoalLineVolumes(goal);
    goalNet.GoalColliders = AddMouthStop(goal);
    goalNet.GoalColliders->SetActive(false);
    goalNet.OutColliders = AddNet(goal, "Out colliders", Tags::GOALOUT_TAG, PostRadius, NetThickness + OuterSkin);
    goalNet.OutColliders->SetActive(false);
    return goalNet;
}

Ball& AddBall(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Ball", Centre + Axis::Up * BallRadius);
    object.layer = Layers::Ball;
    AddBallBody(object);

    auto& ball = object.Add<Ball>();
    ball.followSpeedCurve = AnimationCurve::EaseOut();
    ball.holdedBallFollowSpeed = BallGatherSpeed;
    ball.ballAssetPoint = object.AddChild("Model");
    ball.crossIndicator = AddCrossMarker(parent);

    const MeshRenderer& shadow = AddBallShadow(parent);
    ball.ballShadow = shadow.Object();
    ball.shadowMaterial = shadow.SharedMaterial();
    return ball;
}

} // namespace Velmora::Content
