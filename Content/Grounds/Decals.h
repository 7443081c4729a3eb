#pragma once

#include "Content/Grounds/Scenery.h"

namespace Velmora::Content {

/// A dark blot that lies on the ground beneath its object, whatever the object's height. Its strength is
/// `base` + "_Power" times `gain`, scaled by the time of day.
MaterialPtr SoftShadow(float base, float gain);

/// The pools of shadows for bodies and for feet.
void AddShadowRenderers(SceneObject& ground);

/// The dirt renderer. Gives the picture of the turf's area that it draws its marks into.
TexturePtr AddDirtRenderer(SceneObject& ground);

} // namespace Velmora::Content
