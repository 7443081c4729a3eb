/*
 * Furnishes the surroundings of a pitch: apron, dugouts, staff, floodlight masts and the land out
 * to the hills. Each Add function makes its own scenery and can be called separately, but the
 * render queues tie them together: the ground pieces come before the turf, and the staff come
 * after the glass of the dugouts. Values are captured by copy in the modelling callbacks, which
 * therefore do not depend on the caller's variables.
 */
#include "Content/Grounds/Fittings.h"

#include "Content/Grounds/Noise.h"
#include "Content/Grounds/Turf.h"
#include "Content/Match/PitchLayout.h"
#include "Platform/Core/Enum.h"
#include "Platform/Core/Random.h"

namespace Velmora::Content {
namespace {

constexpr Color Steel = Color::Hex(0xC9D0D8);
constexpr Color Graphite = Color::Hex(0x252B38);

constexpr Vector3 DugoutSize{8, 2.1F, 1.7F};
constexpr float DugoutZ = PitchLayout::Width + PitchLayout::BoardsBeyondTouchline + 1.2F;
constexpr std::array DugoutXs{PitchLayout::Centre.x - 9, PitchLayout::Centre.x + 9};

/// The figures of Staff.svg, from the left.
enum class Staff { Steward, Photographer, OtherPhotographer, Coach, Count };
// Square, because each of the four figures has 128 by 128 pixels of the 512 by 128 sheet.
constexpr float StaffCardSize = 1.9F;

MaterialPtr Groundwork() {
    MaterialPtr material = Solid("Earth", GrassGrain());
    // Drawn before the ground queue, so that the turf covers the part of the apron that runs under
    // it.
    material->renderQueue = RenderQueue::Ground - 1;
    return material;
}

/// The shelter's curve, from its front edge (0) over to the ground behind (1).
Vector3 Canopy(float across, float over) {
    const float angle = over * Pi / 2;
    // The square root makes the curve fuller than a plain arc: halfway over it is still 1.77 m
    // high and 1.2 m deep. At the end the cosine can come out a hair below zero, and without the
    // clamp its root would not be a number.
    return {across * DugoutSize.x, DugoutSize.y * std::sqrt(std::max(std::cos(angle), 0.0F)),
            DugoutSize.z * std::sin(angle)};
}

void ModelDugout(MeshBuilder& mesh, Color seats) {
    constexpr int Ribs = 4;
    constexpr float RibPieces = 5;
    mesh.color = Steel;
    mesh.AddTube(Canopy(-0.5F, 0), Canopy(0.5F, 0), 0.07F, 0.07F, 5);
    for (int rib = 0; rib <= Ribs; ++rib) {
        const float across = static_cast<float>(rib) / Ribs - 0.5F;
        for (float piece = 0; piece < RibPieces; ++piece)
            mesh.AddTube(Canopy(across, piece / RibPieces), Canopy(across, (piece + 1) / RibPieces), 0.04F, 0.04F, 4);
        // Only the first and the last rib get a post down to the ground, which leaves the front
        // open.
        if (rib % Ribs == 0)
            mesh.AddTube(Flat(Canopy(across, 0)), Canopy(across, 0), 0.05F, 0.05F, 4);
    }
    mesh.color = Graphite;
    mesh.AddBox({0, 0.15F, DugoutSize.z / 2}, {DugoutSize.x, 0.3F, DugoutSize.z});
    mesh.color = seats;
    // Gives eleven seats, from -3.5 to 3.5. The next would be at 4.2, past the end of the shelter.
    for (float x = -3.5F; x < DugoutSize.x / 2; x += 0.7F) {
        mesh.AddBox({x, 0.65F, 0.8F}, {0.54F, 0.14F, 0.5F});
        mesh.AddBox({x, 1.05F, 1.1F}, {0.54F, 0.85F, 0.12F});
    }
}

void AddStaff(MeshBuilder& mesh, Staff who, Vector3 feet, bool mirrored = false) {
    // Swapping the ends of the card flips the figure from left to right.
    const Vector3 half(mirrored ? -StaffCardSize / 2 : StaffCardSize / 2, 0, 0);
    // `who` selects the column of the sheet, so Count must equal the number of figures in it:
    // Coach is 3 and covers 0.75 to 1. The card stands with its bottom edge at `feet`.
    mesh.AddSurface(1, 1, [&](float u, float v) {
        return Vertex{Lerp(feet - half, feet + half, u) + Axis::Up * (StaffCardSize * (1 - v)),
                      {0, 1, -0.6F},
                      {(static_cast<float>(who) + u) / ToInt(Staff::Count), v}};
    });
}

void ModelStaff(MeshBuilder& mesh, const Perimeter& rim) {
    RandomGenerator random(3);
    // Every third station of the far side gets a steward, but none within 15 m of the halfway
    // line, where the dugouts reach out to 13 m.
    for (std::size_t station = 0; station < rim.size(); station += 3)
        if (rim[station].outward.z > 0.2F && std::abs(rim[station].foot.x - PitchLayout::Centre.x) > 15)
            AddStaff(mesh, Staff::Steward, rim[station].At({-1.1F, 0}));
    for (const float x : DugoutXs)
        AddStaff(mesh, Staff::Coach, {x + random.Range(-3.0F, 3.0F), 0, DugoutZ - 0.5F});

    for (const bool isFarEnd : {false, true}) {
        // Goes from far to near, which suits cards that blend.
        for (float z = 24; z > -24; z -= random.Range(1.4F, 3.2F)) {
            // Keeps a gap twice as wide as the goal, so that nobody stands behind the net.
            if (std::abs(z) < PitchLayout::GoalWidth)
                continue;
            const float beyond = PitchLayout::BoardsBeyondGoalLine + random.Range(1.0F, 1.5F);
            AddStaff(mesh, random.Value() < 0.5F ? Staff::Photographer : Staff::OtherPhotographer,
                     {isFarEnd ? PitchLayout::Length + beyond : -beyond, 0, PitchLayout::Centre.z + z}, isFarEnd);
        }
    }
}

Bitmap PaintLamp() {
    return Bitmap::Paint(16, 16, [](float u, float v) {
        // The dark rim around each lamp separates it from its neighbours once the texture repeats.
        return Lerp(Color::Hex(0xFFFDF0), Graphite, glm::smoothstep(0.3F, 0.46F, Length(Vector2(u, v) - 0.5F)));
    });
}

void ModelHills(MeshBuilder& mesh, Color land, Color hills, float height) {
    constexpr float Nearest = 190;
    constexpr float Furthest = 380;
    const std::uint32_t first = mesh.VertexCount();
    mesh.AddSurface(120, 5, [&](float u, float v) {
        // The ridge is highest where the noise is near zero and never falls below a tenth of the
        // height. Noise of 0.2 leaves 0.66, or 46 m of a height of 70.
        const float ridge = std::max(1 - std::abs(Noise({u, v * 0.2F}, 14, 3)) * 1.7F, 0.1F);
        // The rows run from the furthest, which carries the full ridge, to the nearest, which lies
        // flat at ground level and has the colour of the land.
        const Vector3 foot = PitchLayout::Centre + Yaw(360 * u) * Axis::Forward * Lerp(Furthest, Nearest, v);
        return Vertex{foot + Axis::Up * (height * (1 - v) * ridge), {}, {}, Lerp(hills, land, v * v)};
    });
    // The vertices were given no normals, so they are worked out here, from the first one that
    // this surface added.
    mesh.SmoothNormals(first);
}

} // namespace

void AddApron(SceneObject& ground, const Perimeter& rim, Color color) {
    AddScenery(ground, "Apron", Groundwork(), [rim, color](MeshBuilder& mesh) {
        const Rect turf = TurfArea();
        // One column per pair of neighbouring stations makes every `u` fall on a station, and
        // rounding then recovers its index exactly. Another number of columns would skip or repeat
        // stations.
        mesh.AddSurface(static_cast<int>(rim.size()) - 1, 2, [&](float u, float v) {
            const Vector3 outer = rim[RoundToInt(u * static_cast<float>(rim.size() - 1))].foot;
            // It runs a little way under the turf, so that no crack opens at the corners.
            const Vector2 inner = glm::clamp(Vector2(outer.x, outer.z), turf.min + 1.5F, turf.max - 1.5F);
            const Vector3 position = Lerp(outer, {inner.x, 0, inner.y}, v * v);
            // Only the outermost row is darker, which shades the foot of the stand.
            return Vertex{position, Axis::Up, {}, color.Scaled(v > 0 ? 1 : 0.78F)};
        });
    });
}

void AddDugouts(SceneObject& ground, Color seats) {
    // Both dugouts share one frame and one pane of glass, modelled round the origin and placed by
    // their objects.
    const MeshPtr frame = Model([seats](MeshBuilder& mesh) { ModelDugout(mesh, seats); });
    const MeshPtr glass = Model([](MeshBuilder& mesh) {
        mesh.AddSurface(1, 5, [](float u, float v) {
            // The glass is clearest at the back: its opacity falls from 0.55 at the front edge to
            // 0.2 at the ground.
            return Vertex{Canopy(u - 0.5F, v), Axis::Up, {}, Color::Hex(0xB4D4EC, 0.55F - 0.35F * v)};
        });
    });
    for (const float x : DugoutXs) {
        SceneObject& dugout = ground.AddChild("Dugout", {x, 0, DugoutZ});
        dugout.Add<MeshRenderer>(frame, Solid("Matte"));
        dugout.Add<MeshRenderer>(glass, SeeThrough("Lit", SceneryQueue::Glass));
    }
}

void AddMatchStaff(SceneObject& ground, const Perimeter& rim) {
    // One step after the glass, so that the coaches in front of the dugouts are blended over it.
    AddScenery(ground, "Staff", SeeThrough("Lit", SceneryQueue::Glass + 1, GroundArt("Staff", 512, 128)),
               [rim](MeshBuilder& mesh) { ModelStaff(mesh, rim); });
}

void AddFloodlightMast(SceneObject& ground, Vector3 lamps, float size) {
    // The z axis of the bank points away from the pitch, so its lamps face along -z. With a size
    // of 9 the lit panel measures 9 by 5.4 m.
    const Matrix4 bank = Compose(lamps, LookRotation(lamps - PitchLayout::Centre), Vector3(size));
    AddScenery(ground, "Mast", Solid("Matte"), [=](MeshBuilder& mesh) {
        mesh.color = Steel;
        mesh.AddTube(Flat(lamps), lamps, size * 0.08F, size * 0.04F, 8);
        // Set after the pole, which is given in the ground's coordinates. What follows is in units
        // of the bank's size.
        mesh.placement = bank;
        mesh.AddBox({0, 0, -0.04F}, {1.06F, 0.66F, 0.08F});
    });
    AddScenery(ground, "Lamps", Solid("Unlit", std::make_shared<Texture>(PaintLamp, Tiled)), [=](MeshBuilder& mesh) {
        mesh.placement = bank;
        // The front of the box is at -0.08, so the lamps sit just clear of it and the two surfaces
        // do not flicker. The texture repeats to give five by three lamps.
        AddUpright(mesh, {-0.5F, -0.3F, -0.09F}, {0.5F, -0.3F, -0.09F}, 0.6F, {{0, 0}, {5, 3}});
    });
}

void AddLandscape(SceneObject& ground, const Perimeter& rim, float fromOutward, Color land, Color hills, float height) {
    AddScenery(ground, "Land", Groundwork(), [=](MeshBuilder& mesh) {
        constexpr std::array Rings{0.0F, 12.0F, 30.0F, 70.0F, 170.0F};
        // Five distances make four strips, each starting where the last one ended, so no gap opens
        // between them. They widen outward, as less detail is needed there.
        for (std::size_t ring = 0; ring + 1 < Rings.size(); ++ring)
            Sweep(mesh, rim, {{fromOutward + Rings[ring + 1], 0}, land}, {{fromOutward + Rings[ring], 0}, land});
        // Replaces the colours from the sweeps, so it has to come after them. The noise is taken
        // from the position on the ground, which lets the patches run on across the strips.
        for (Vertex& vertex : mesh.Data().vertices)
            vertex.color = land.Scaled(1 + 0.14F * Noise(Vector2(vertex.position.x, vertex.position.z) / 500.0F, 30));
    });
    AddScenery(ground, "Hills", Solid("Matte"), [=](MeshBuilder& mesh) { ModelHills(mesh, land, hills, height); });
}

} // namespace Velmora::Content
