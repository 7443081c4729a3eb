/*
 * Puts together a ground with two tiers of seats and painted lanes between the stands and the
 * pitch. One perimeter is the base for the apron, the lanes, both tiers, the staff and the land,
 * so a change to it moves them all. The upper tier is placed from the back of the lower one, and
 * the crown and the land from the back of the upper one.
 */
#include "Content/Grounds/Crowd.h"
#include "Content/Grounds/Daylight.h"
#include "Content/Grounds/Fittings.h"
#include "Content/Grounds/Venues.h"

namespace Velmora::Content {
namespace {

constexpr Color Sandstone = Color::Hex(0xE2D2B0);
constexpr Color Cinders = Color::Hex(0xB04A30);
constexpr int Lanes = 4;
constexpr float LaneWidth = 1.05F;

void ModelLanes(MeshBuilder& mesh, const Perimeter& rim) {
    constexpr float Reach = 0.35F;
    const Color paint = Colors::White.WithAlpha(0.75F);
    // Four lanes need five lines, the last of them 0.7 + 4 * 1.05 = 4.9 m inside the rim.
    for (int line = 0; line <= Lanes; ++line) {
        const float outward = -0.7F - LaneWidth * static_cast<float>(line);
        Sweep(mesh, rim, {{outward + Reach, 0}, paint, Reach}, {{outward - Reach, 0}, paint, -Reach});
    }
}

} // namespace

void AddBowl(SceneObject& ground, MaterialPtr brands) {
    const Perimeter rim = RoundThePitch({17, 12.5F}, 22);
    const Terrace lower{.perimeter = rim,
                        .front = {0.5F, 1},
                        .step = {0.9F, 0.4F},
                        .rows = 11,
                        .seats = Color::Hex(0xE8742A),
                        .concrete = Sandstone,
                        .wallDrop = 1,
                        .wall = Sandstone};
    // The front stands 1.4 m above the back of the lower tier and the wall drops by the same 1.4
    // m, which closes the gap between them. Change the two together.
    const Terrace upper{.perimeter = rim,
                        .front = lower.Back() + Vector2(0.5F, 1.4F),
                        .step = {0.9F, 0.45F},
                        .rows = 10,
                        .seats = Color::Hex(0xC8402C),
                        .concrete = Sandstone,
                        .wallDrop = 1.4F,
                        .wall = Sandstone};

    AddApron(ground, rim, Cinders);
    AddScenery(ground, "Lanes", SeeThrough("Paint", RenderQueue::GroundDecals),
               [rim](MeshBuilder& mesh) { ModelLanes(mesh, rim); });
    AddTerrace(ground, lower);
    AddTerrace(ground, upper);
    // The order is from the lowest up, as ModelPeople needs for its blending.
    AddCrowd(ground, {lower, upper}, std::move(brands));
    AddDugouts(ground, Color::Hex(0xF2A51E));
    AddMatchStaff(ground, rim);

    AddScenery(ground, "Crown", Solid("Matte"), [=](MeshBuilder& mesh) {
        const Vector2 top = upper.Back() + Vector2(0, 2);
        Sweep(mesh, rim, {top, Sandstone}, {upper.Back(), Sandstone.Scaled(0.8F)});
        Sweep(mesh, rim, {top + Vector2(1, 0), Sandstone}, {top, Sandstone});
    });
    for (const Vector3& lamps : FloodlightPlaces())
        AddFloodlightMast(ground, lamps, 9);
    AddLandscape(ground, rim, upper.Back().x, Color::Hex(0x6F8A46), Color::Hex(0x6A7898), 70);
}

} // namespace Velmora::Content
