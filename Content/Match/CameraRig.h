#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora::Content {

/// The match camera with its camera system, the interface camera and the transition. For the lasting root.
void AddCameraRig(SceneObject& parent);

/// The match cameras at "Cameras/<name>".
void RegisterMatchCameras();

} // namespace Velmora::Content
