#pragma once

#include "Platform/Scene/SceneObject.h"

// The signs that help the user follow play.
namespace Velmora::Content {

/// The target on the grass where a cross is aimed. It starts hidden.
SceneObject& AddCrossMarker(SceneObject& parent);

/// The arrow over the user's player.
void RegisterInputPointer();

} // namespace Velmora::Content
