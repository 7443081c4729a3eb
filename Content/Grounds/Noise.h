#pragma once

#include "Platform/Core/Maths.h"

namespace Velmora::Content {

/// Smooth noise in -1..1 that repeats when a coordinate grows by 1. It has `cells` features to a side, and each
/// further octave has twice as many at half the strength.
float Noise(Vector2 point, int cells, int octaves = 1);

} // namespace Velmora::Content
