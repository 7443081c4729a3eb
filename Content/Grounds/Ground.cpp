#include "Content/Grounds/Ground.h"

#include "Content/Grounds/Boards.h"
#include "Content/Grounds/Daylight.h"
#include "Content/Grounds/Decals.h"
#include "Content/Grounds/Goals.h"
#include "Content/Grounds/Turf.h"

namespace Velmora::Content {

void AddGround(Venue) {
    SceneObject& ground = SceneObject::Create("Ground");
    AddDaylight(ground);
    AddShadowRenderers(ground);
    AddTurf(ground, {Color::Hex(0x3F8A30), {0.07F, 0.02F}, 0.3F}, AddDirtRenderer(ground));
    AddGoalsAndFlags(ground);
    AddBoards(ground);
}

} // namespace Velmora::Content
