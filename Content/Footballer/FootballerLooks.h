#pragma once

#include "Content/Footballer/Shape/Loft.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Rendering/Renderer.h"

namespace Velmora::Content {

/// Puts an undressed body on the animator's object, and on its parent the NoxSoccerPlayer that dresses it.
Renderer& AddLooks(Animator& animator, FigureDetail detail);
/// Inactive until he is made a linesman.
SceneObject& AddLinesmanFlag(Animator& animator);

/// The meshes, the textures and the templates "Hairs/" + style.
void RegisterFootballerLooks();

} // namespace Velmora::Content
