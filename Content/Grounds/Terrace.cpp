/*
 * Models one tier of seats as surfaces swept along its perimeter: a single slope whose texture
 * draws the rows, raised strips for the aisles, and a front wall. The modelling functions take
 * their sections from Terrace, so slope, aisles and walls stay joined when its measures change.
 * ModelEndWalls is called separately, for tiers with open ends.
 */
#include "Content/Grounds/Terrace.h"

namespace Velmora::Content {
namespace {

constexpr float SeatsPerMetre = 1.8F;
// The numbers are submesh indices and must match the order of the materials in AddTerrace.
enum Surface { Seats, Steps, Walls };

/// One seat, as a shade to multiply its colour by.
Bitmap PaintSeat() {
    return Bitmap::Paint(16, 32, [](float u, float v) {
        const bool isSeat = std::abs(u - 0.5F) < 0.42F && v < 0.72F;
        return Colors::White.Scaled(isSeat ? (v < 0.4F ? 1.0F : 0.78F) : 0.4F);
    });
}

Bitmap PaintStep() {
    return Bitmap::Paint(2, 16, [](float, float v) { return Colors::White.Scaled(v < 0.6F ? 1.0F : 0.72F); });
}

void ModelSlope(MeshBuilder& mesh, const Terrace& terrace, const Perimeter& along, Color color, float lift) {
    const Vector2 up(0, lift);
    // The texture's v runs from 0 at the back to `rows` at the front, so each row shows the image
    // once. In the same way, u advances by one seat about every 0.56 m.
    Sweep(mesh, along, {terrace.Back() + up, color.Scaled(terrace.daylight.y), 0},
          {terrace.front + up, color.Scaled(terrace.daylight.x), static_cast<float>(terrace.rows)}, SeatsPerMetre);
}

void ModelAisles(MeshBuilder& mesh, const Terrace& terrace) {
    // Stops before the last station, which has no seats to its right. Six stations get aisles at 0
    // and 3.
    for (std::size_t i = 0; i + 1 < terrace.perimeter.size(); ++i) {
        if (!Terrace::HasAisle(i))
            continue;
        const Station& left = terrace.perimeter[i];
        const Station right{left.foot + Cross(Axis::Up, left.outward) * Terrace::AisleWidth, left.outward};
        // The lift keeps the steps clear of the slope beneath, which would otherwise flicker
        // through.
        ModelSlope(mesh, terrace, {left, right}, terrace.concrete, 0.12F);
    }
}

void ModelFrontWall(MeshBuilder& mesh, const Terrace& terrace) {
    const Vector2 top = terrace.Parapet();
    const Vector2 behindTop = top + Vector2(0.25F, 0);
    // With the front at (0.5, 0.6) and a drop of 0.6, the wall runs from 1.15 m down to the
    // ground, half a metre before the first row.
    const Vector2 foot(top.x, terrace.front.y - terrace.wallDrop);
    const Color shaded = terrace.concrete.Scaled(0.5F);
    Sweep(mesh, terrace.perimeter, {top, terrace.wall}, {foot, terrace.wall.Scaled(0.72F)});
    Sweep(mesh, terrace.perimeter, {behindTop, terrace.concrete}, {top, terrace.concrete});
    // The lower edge is passed as the upper one on purpose: it turns this inner face away from the
    // pitch, towards the seats.
    Sweep(mesh, terrace.perimeter, {terrace.front, shaded}, {behindTop, shaded});
}

} // namespace

void AddTerrace(SceneObject& ground, const Terrace& terrace) {
    // Starts without a material, since the list of three is set below. The terrace is copied into
    // the modeller, which runs later.
    MeshRenderer& renderer = AddScenery(ground, "Terrace", {}, [terrace](MeshBuilder& mesh) {
        mesh.submesh = Seats;
        ModelSlope(mesh, terrace, terrace.perimeter, terrace.seats, 0);
        mesh.submesh = Steps;
        ModelAisles(mesh, terrace);
        mesh.submesh = Walls;
        ModelFrontWall(mesh, terrace);
    });
    renderer.materials = {Solid("Lit", std::make_shared<Texture>(PaintSeat, Tiled)),
                          Solid("Lit", std::make_shared<Texture>(PaintStep, Tiled)), Solid("Matte")};
}

void ModelEndWalls(MeshBuilder& mesh, const Terrace& terrace) {
    const Vector2 front = terrace.Parapet();
    const Vector2 back = terrace.Back() + Vector2(0, 1);
    mesh.color = terrace.wall;
    for (const Station& end : {terrace.perimeter.front(), terrace.perimeter.back()}) {
        const std::array corners{end.At(front), end.At(back), end.At({back.x, 0}), end.At({front.x, 0})};
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        // The same quad in reverse order, so that the wall shows from both sides.
        mesh.AddQuad(corners[1], corners[0], corners[3], corners[2]);
    }
    // Leaves the builder white for whatever is modelled next.
    mesh.color = Colors::White;
}

} // namespace Velmora::Content
