#pragma once

#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora::Content {

/// The ball models, at "Balls/<name>".
void RegisterBalls();

/// The soft shadow that a ball keeps beneath itself. Its material takes "_Power".
MeshRenderer& AddBallShadow(SceneObject& parent);

} // namespace Velmora::Content
