/*
 * Assembles a stadium scene under one root object. The venue picks a plan that holds the style of
 * its turf and the function that adds its surroundings; daylight, shadows, goals and boards are
 * added in the same way for each venue.
 */
#include "Content/Grounds/Ground.h"

#include "Content/Grounds/Boards.h"
#include "Content/Grounds/Daylight.h"
#include "Content/Grounds/Decals.h"
#include "Content/Grounds/Goals.h"
#include "Content/Grounds/Turf.h"
#include "Content/Grounds/Venues.h"
#include "Platform/Core/Enum.h"

namespace Velmora::Content {
namespace {

struct VenuePlan {
    TurfStyle turf;
    void (*addSurroundings)(SceneObject& ground, MaterialPtr brands);
};

/// In the order of Venue.
constexpr std::array<VenuePlan, 3> Plans{{
    {{.grass = Color::Hex(0x4A8A30), .mowing = {0, 0.055F}, .wear = 0.85F}, AddTrainingGround},
    {{.grass = Color::Hex(0x34822E), .mowing = {0.07F, 0.012F}, .wear = 0.25F}, AddArena},
    {{.grass = Color::Hex(0x41882A), .mowing = {0.045F, 0.045F}, .wear = 0.5F}, AddBowl},
}};

} // namespace

void AddGround(Venue venue) {
    // The enum value is the index, so a new Venue needs a plan at the same position; at() throws
    // if there is none.
    const VenuePlan& plan = Plans.at(ToInt(venue));
    SceneObject& ground = SceneObject::Create("Ground");
    AddDaylight(ground);
    AddShadowRenderers(ground);
    AddTurf(ground, plan.turf, AddDirtRenderer(ground));
    AddGoalsAndFlags(ground);
    plan.addSurroundings(ground, AddBoards(ground));
}

} // namespace Velmora::Content
