/*
 * Lays out a stadium round one perimeter, with a lower terrace on the full ring and an upper one
 * on a horseshoe made from it. Profile points pair a distance outward with a height, and Sweep
 * carries them along a perimeter to form walls and roof. The terraces come first because boxes,
 * shell and roof take their edges from them.
 */
#include "Content/Grounds/Crowd.h"
#include "Content/Grounds/Fittings.h"
#include "Content/Grounds/Venues.h"

namespace Velmora::Content {
namespace {

constexpr Color Navy = Color::Hex(0x16295E);
constexpr Color Concrete = Color::Hex(0xAEB6C4);
constexpr Color Membrane = Color::Hex(0xF2F5FA);
constexpr Color Gloom = Color::Hex(0x0C1226);

/// The roof's inner edge, and how far its outer edge stands over the last row.
constexpr Vector2 RoofLip{5, 27};
constexpr float BackWallHeight = 3.5F;
constexpr float LipHeight = 2.2F;

/// A box's window, lit from within.
Bitmap PaintWindow() {
    return Bitmap::Paint(32, 32, [](float u, float v) {
        const bool isGlass = std::abs(u - 0.5F) < 0.45F && std::abs(v - 0.55F) < 0.3F;
        // Over the glass the blend stays within 0..1, from about 0.115 at u = 0.05, v = 0.25 to
        // 0.985 at u = 0.95, v = 0.85.
        return isGlass ? Lerp(Color::Hex(0x24406E), Color::Hex(0x7FB2DC), v + 0.3F * (u - 0.5F)) : Gloom;
    });
}

void ModelRoof(MeshBuilder& mesh, const Terrace& upper) {
    const Perimeter& line = upper.perimeter;
    const Vector2 eaves = upper.Back() + Vector2(0, BackWallHeight);
    const Vector2 crest = RoofLip + Vector2(0, LipHeight);
    // Four strips make up the section: back wall, underside, lip and top. The underside fades from
    // 1.5 at the lip to 0.7 at the back, as if lit from the open edge.
    Sweep(mesh, line, {eaves, Gloom}, {upper.Back(), Navy.Scaled(0.6F)});
    Sweep(mesh, line, {RoofLip, Membrane.Scaled(1.5F)}, {eaves, Membrane.Scaled(0.7F)});
    Sweep(mesh, line, {crest, Membrane}, {RoofLip, Membrane});
    Sweep(mesh, line, {eaves, Membrane.Scaled(0.72F)}, {crest, Membrane.Scaled(0.82F)});

    mesh.color = Concrete;
    // Trusses run from lip to crest and down again over two bays, hence the step of two: 9
    // stations start them at 0, 2, 4 and 6. Adding to i, rather than subtracting from the unsigned
    // size, avoids a wrap on a short line.
    for (std::size_t i = 0; i + 2 < line.size(); i += 2) {
        const Vector2 underLip = RoofLip - Vector2(0.1F, 0);
        const Vector2 overLip = crest - Vector2(0.1F, 0);
        mesh.AddTube(line[i].At(underLip), line[i].At(eaves - Vector2(0, 1.5F)), 0.18F, 0.3F, 4);
        mesh.AddTube(line[i].At(underLip), line[i + 1].At(overLip), 0.12F, 0.12F, 3);
        mesh.AddTube(line[i + 1].At(overLip), line[i + 2].At(underLip), 0.12F, 0.12F, 3);
    }
}

void ModelRoofLamps(MeshBuilder& mesh, const Perimeter& line) {
    for (const Station& station : line) {
        const Vector3 half = Cross(Axis::Up, station.outward) * 0.7F;
        // The foot lies at 27 - 0.7 = 26.3, so a panel 0.6 high ends at 26.9, just under the lip.
        const Vector3 foot = station.At(RoofLip - Vector2(0.2F, 0.7F));
        AddUpright(mesh, foot - half, foot + half, 0.6F);
    }
}

} // namespace

void AddArena(SceneObject& ground, MaterialPtr brands) {
    const Perimeter rim = RoundThePitch({9, 8}, 9);
    const Terrace lower{.perimeter = rim,
                        .front = {0.5F, 1.2F},
                        .rows = 14,
                        .seats = Color::Hex(0x2450B8),
                        .concrete = Concrete,
                        .wallDrop = 1.2F,
                        .wall = Navy,
                        .daylight = {0.95F, 0.6F}};
    const Terrace upper{.perimeter = Horseshoe(rim),
                        .front = {11.5F, 12},
                        .step = {0.85F, 0.62F},
                        .rows = 15,
                        .seats = Navy.Scaled(1.4F),
                        .concrete = Concrete,
                        .wallDrop = 1.1F,
                        .wall = Navy,
                        .daylight = {0.78F, 0.42F}};

    AddApron(ground, rim, Color::Hex(0x1D3F86));
    AddTerrace(ground, lower);
    AddTerrace(ground, upper);
    // `brands` is moved from here, so nothing further down may use it.
    AddCrowd(ground, {lower, upper}, std::move(brands));
    AddDugouts(ground, Color::Hex(0xD8283A));
    AddMatchStaff(ground, rim);

    AddScenery(ground, "Boxes", Solid("Unlit", std::make_shared<Texture>(PaintWindow, Tiled)), [=](MeshBuilder& mesh) {
        // The height is 12 - 1.1 + 0.5 = 11.4, which carries the windows 0.5 above the foot of the
        // upper tier's front wall so that no gap shows.
        const Vector2 lintel(lower.Back().x, upper.front.y - upper.wallDrop + 0.5F);
        Sweep(mesh, upper.perimeter, {lintel, Colors::White, 0}, {lower.Back(), Colors::White, 1}, 0.4F);
    });
    AddScenery(ground, "Shell", Solid("Matte"), [=](MeshBuilder& mesh) {
        constexpr Vector2 Concourse{60, 0};
        Sweep(mesh, rim, {lower.Back() + Concourse, Concrete.Scaled(0.5F)}, {lower.Back(), Concrete.Scaled(0.6F)});
        // The horseshoe leaves the upper tier with open ends, which these walls close.
        ModelEndWalls(mesh, upper);
    });
    AddScenery(ground, "Roof", Solid("Matte"), [=](MeshBuilder& mesh) { ModelRoof(mesh, upper); });
    AddScenery(ground, "RoofLamps", Solid("Unlit"), [=](MeshBuilder& mesh) { ModelRoofLamps(mesh, upper.perimeter); });
}

} // namespace Velmora::Content
