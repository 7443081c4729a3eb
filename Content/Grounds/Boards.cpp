/*
 * Builds the ring of boards round the turf as faces, backs, casings and a strip of shade on the
 * grass. ForEachBoard works out where every board stands, and the Model functions turn each one
 * into geometry, so the parts line up. AddBoards puts faces and backs into one object, since both
 * need the texture of the brands, and gives the other two parts materials of their own.
 */
#include "Content/Grounds/Boards.h"

#include "Content/Grounds/Turf.h"
#include "Content/Match/PitchLayout.h"

namespace Velmora::Content {
namespace {

using PitchLayout::BoardHeight;

constexpr float BoardLength = 7.6F;
constexpr float BoardThickness = 0.16F;
constexpr float ShadeReach = 1.1F;

/// Calls `visit(left, right, inward, brand)` for every board, with its ends as seen from the pitch.
/// Each side starts the brands afresh, which keeps the white one from behind the goals, where it would hide the ball.
template <class Visit>
void ForEachBoard(Visit visit) {
    const auto [low, high] = TurfArea();
    // Each side runs from left to right as seen from the pitch, so the cross product of up and
    // `span` points inward: on the far side `span` is +x and inward comes out as -z. Reversing the
    // order would turn the boards round.
    const std::array<Vector3, 4> corners{
        {{low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}, {low.x, 0, low.y}}};
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vector3 span = corners[(side + 1) % corners.size()] - corners[side];
        // A whole number of boards is stretched to fill the side: 100 m gives 13 boards of about
        // 7.69 m.
        const float count = std::round(Length(span) / BoardLength);
        for (float board = 0; board < count; ++board)
            visit(corners[side] + span * (board / count), corners[side] + span * ((board + 1) / count),
                  Normalized(Cross(Axis::Up, span)), Strip(static_cast<int>(board), BrandCount));
    }
}

void ModelFaces(MeshBuilder& mesh) {
    ForEachBoard(
        [&](Vector3 left, Vector3 right, Vector3, UvRect brand) { AddUpright(mesh, left, right, BoardHeight, brand); });
}

void ModelCasings(MeshBuilder& mesh) {
    ForEachBoard([&](Vector3 left, Vector3 right, Vector3 inward, UvRect) {
        const Vector3 top = Axis::Up * BoardHeight;
        const Vector3 back = -inward * BoardThickness;
        mesh.color = Color::Hex(0x1A2030);
        mesh.AddQuad(left + top + back, right + top + back, right + top, left + top);
        // The cameras stand behind the nearest boards, whose backs carry brands too.
        if (inward.z < 0.5F)
            AddUpright(mesh, right + back, left + back, BoardHeight);
    });
}

// Takes just the boards whose backs ModelCasings leaves out, so the two tests on `inward.z` must
// stay opposites.
void ModelBacks(MeshBuilder& mesh) {
    mesh.color = Colors::White.Scaled(0.8F);
    ForEachBoard([&](Vector3 left, Vector3 right, Vector3 inward, UvRect brand) {
        const Vector3 back = -inward * BoardThickness;
        if (inward.z >= 0.5F)
            AddUpright(mesh, right + back, left + back, BoardHeight, brand);
    });
}

void ModelShade(MeshBuilder& mesh) {
    ForEachBoard([&](Vector3 left, Vector3 right, Vector3 inward, UvRect) {
        mesh.AddSurface(1, 2, [&](float u, float v) {
            // Squaring `v` bunches the dark part against the board: halfway through, the strip is
            // only 0.275 m out and has lost half its opacity.
            const Vector3 position = Lerp(left, right, u) + inward * (ShadeReach * v * v);
            return Vertex{position, Axis::Up, {}, Color::Hex(0x001008, 0.45F * (1 - v))};
        });
    });
}

} // namespace

MaterialPtr AddBoards(SceneObject& ground) {
    const MaterialPtr brands = Solid("Unlit", GroundArt("Brands", 1024, 1024));
    AddScenery(ground, "Boards", brands, [](MeshBuilder& mesh) {
        // The faces go first, because ModelBacks leaves its dimmed colour set on the mesh.
        ModelFaces(mesh);
        ModelBacks(mesh);
    });
    AddScenery(ground, "BoardCasings", Solid("Matte"), ModelCasings);
    AddScenery(ground, "BoardShade", SeeThrough("Unlit", RenderQueue::GroundDecals), ModelShade);
    return brands;
}

} // namespace Velmora::Content
