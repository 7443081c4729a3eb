#pragma once

#include "Content/Grounds/Perimeter.h"

namespace Velmora::Content {

/// Belts of trees outside a perimeter, leaving the `clearing` (in x and z) free.
void AddWoods(SceneObject& ground, const Perimeter& edge, Rect clearing);

} // namespace Velmora::Content
