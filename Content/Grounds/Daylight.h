#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora::Content {

/// Where the four floodlights hang, one beyond each corner of the pitch.
std::array<Vector3, 4> FloodlightPlaces();

/// Sky, sun and floodlights, under a time-of-day system.
void AddDaylight(SceneObject& ground);

} // namespace Velmora::Content
