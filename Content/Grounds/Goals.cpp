/*
 * Builds the two goals and the four corner flags as scenery under the ground object. Each goal is
 * modelled once in its own space, with the origin in the middle of the goal line, +x into the
 * pitch and the net reaching back to -GoalDepth; AddGoalsAndFlags then places and turns a copy for
 * each end. Frame, rods and net panels share the same corner positions, so the net stays on the
 * frame when the dimensions change. Vertex alpha carries how far net and cloth may move.
 */
#include "Content/Grounds/Goals.h"

#include "Content/Grounds/Scenery.h"
#include "Content/Match/PitchLayout.h"

namespace Velmora::Content {
namespace {

using namespace PitchLayout;

// Centre lines of the posts and the bar. Adding the radius leaves the opening between the posts
// exactly GoalWidth wide, and GoalHeight high below the bar.
constexpr float PostZ = GoalWidth / 2 + PostRadius;
constexpr float BarY = GoalHeight + PostRadius;
constexpr float NetCell = 0.4F;
constexpr float FlagHeight = 1.6F;

void ModelFrame(MeshBuilder& mesh) {
    constexpr int Sides = 10;
    // Brighter than white, so that the frame stands out even on its shaded side.
    mesh.color = Colors::White.Scaled(1.45F);
    mesh.AddTube({0, BarY, -PostZ}, {0, BarY, PostZ}, PostRadius, PostRadius, Sides);
    for (const float z : {-PostZ, PostZ}) {
        mesh.AddTube({0, 0, z}, {0, BarY, z}, PostRadius, PostRadius, Sides);
        // A ball of the posts' own radius rounds off the corner where bar and post meet.
        mesh.AddEllipsoid({0, BarY, z}, Vector3(PostRadius), Sides, 6);
    }

    const auto rod = [&](Vector3 from, Vector3 to, float radius) { mesh.AddTube(from, to, radius, radius, 6); };
    constexpr float RodRadius = 0.03F;
    mesh.color = Color::Hex(0xD5DAE0);
    // The lower rods are raised by their own radius, so that they rest on the ground instead of
    // being half sunk in it.
    rod({-GoalDepth, RodRadius, -PostZ}, {-GoalDepth, RodRadius, PostZ}, RodRadius);
    rod({-GoalDepth, BarY, -PostZ}, {-GoalDepth, BarY, PostZ}, RodRadius / 2);
    for (const float z : {-PostZ, PostZ}) {
        rod({0, RodRadius, z}, {-GoalDepth, RodRadius, z}, RodRadius);
        rod({0, BarY, z}, {-GoalDepth, BarY, z}, RodRadius / 2);
        rod({-GoalDepth, 0, z}, {-GoalDepth, BarY, z}, RodRadius);
    }
}

/// Texture coordinates are metres along the cords. Alpha is the slack: 0 where the net is tied to the frame.
void AddNetPanel(MeshBuilder& mesh, Vector3 corner, Vector3 across, Vector3 down, Vector3 outward, float sag) {
    const Vector2 size(Velmora::Length(across), Velmora::Length(down));
    mesh.AddSurface(RoundToInt(size.x / NetCell), RoundToInt(size.y / NetCell), [&](float u, float v) {
        // The slack is 0 along all four edges and 1 in the middle. Rounding can take sin(Pi) just
        // below zero, and without abs the root would then be NaN. The sag uses the square: at u =
        // v = 0.25 the product is 0.5, so the panel is displaced by half of `sag` while alpha is
        // about 0.71.
        const float slack = std::sqrt(std::abs(std::sin(u * Pi) * std::sin(v * Pi)));
        const Vector3 position = corner + across * u + down * v + outward * (sag * slack * slack);
        return Vertex{position, outward, size * Vector2(u, v), Colors::White.WithAlpha(slack)};
    });
}

void ModelNet(MeshBuilder& mesh) {
    constexpr Vector3 Back{-GoalDepth, 0, 0};
    constexpr Vector3 Across{0, 0, 2 * PostZ};
    constexpr Vector3 Down{0, -BarY, 0};
    constexpr Vector3 Corner{0, BarY, -PostZ};
    // The roof panel's outward is up, so its negative sag lets it hang down; the other three bulge
    // away from the goal.
    AddNetPanel(mesh, Corner, Across, Back, Axis::Up, -0.14F);
    AddNetPanel(mesh, Corner + Back, Across, Down, -Axis::Right, 0.1F);
    AddNetPanel(mesh, Corner, Back, Down, -Axis::Forward, 0.05F);
    AddNetPanel(mesh, Corner + Across, Back, Down, Axis::Forward, 0.05F);
}

void ModelFlagPole(MeshBuilder& mesh) {
    mesh.color = Color::Hex(0xFFF8D8);
    mesh.AddTube({}, Axis::Up * FlagHeight, 0.028F, 0.024F, 6);
}

/// Alpha is how freely the cloth flies.
void ModelFlag(MeshBuilder& mesh) {
    constexpr Vector3 Fly{0.5F, -0.06F, 0.1F};
    constexpr float Hoist = 0.36F;
    mesh.AddSurface(4, 1, [&](float u, float v) {
        // The hoist edge runs from 1.6 m down to 1.24 m on the pole. Alpha is 0 there, which holds
        // the cloth to the pole, and grows to 0.4 at the free edge.
        return Vertex{Axis::Up * (FlagHeight - Hoist * v) + Fly * u, Axis::Up, {}, Color::Hex(0xFFD21E, u * 0.4F)};
    });
}

} // namespace

void AddGoalsAndFlags(SceneObject& ground) {
    const MaterialPtr painted = Solid("Matte");
    const MaterialPtr net = SeeThrough("Net", RenderQueue::Transparent);
    const MaterialPtr cloth = Solid("Cloth");
    cloth->doubleSided = true;

    for (const bool isFarEnd : {false, true}) {
        // The fourth column of the matrix is its translation; the rotation is taken from the same
        // matrix, so that the net lies behind the goal line at both ends.
        SceneObject& goal = ground.AddChild("Goal", AtEnd(isFarEnd)[3]);
        goal.SetLocalRotation(Quaternion(AtEnd(isFarEnd)));
        AddScenery(goal, "Frame", painted, ModelFrame).castsShadow = true;
        AddScenery(goal, "Net", net, ModelNet);

        for (const int z : {0, Width}) {
            // Flags are children of the ground, not of the goal, so z is in pitch coordinates.
            // Only the goal line's x is taken from the goal.
            SceneObject& flag = ground.AddChild("CornerFlag", {goal.Position().x, 0, z});
            AddScenery(flag, "Pole", painted, ModelFlagPole).castsShadow = true;
            AddScenery(flag, "Cloth", cloth, ModelFlag).castsShadow = true;
        }
    }
}

} // namespace Velmora::Content
