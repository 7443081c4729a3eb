#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora::Content {

/// What is seen of the two goals, and the four corner flags.
void AddGoalsAndFlags(SceneObject& ground);

} // namespace Velmora::Content
