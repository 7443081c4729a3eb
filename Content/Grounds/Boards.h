#pragma once

#include "Content/Grounds/Scenery.h"

namespace Velmora::Content {

/// How many brands the texture of the boards holds, one strip each.
inline constexpr int BrandCount = 8;

/// Glowing boards round the pitch. Gives their material, for other hoardings to share.
MaterialPtr AddBoards(SceneObject& ground);

} // namespace Velmora::Content
