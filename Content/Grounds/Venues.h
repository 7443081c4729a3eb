#pragma once

#include "Content/Grounds/Scenery.h"

// What lies beyond the boards at each ground. `brands` is the boards' material.
namespace Velmora::Content {

/// Two tiers under a white roof, close round the pitch.
void AddArena(SceneObject& ground, MaterialPtr brands);
/// An open oval of sandstone round a running track, under four masts, among mountains.
void AddBowl(SceneObject& ground, MaterialPtr brands);
/// A railed field among trees, with a clubhouse and two little stands.
void AddTrainingGround(SceneObject& ground, MaterialPtr brands);

} // namespace Velmora::Content
