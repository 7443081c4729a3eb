#pragma once

#include "Code/MatchEngine/Players/PlayerUI.h"

namespace Velmora::Content {

/// Hangs a name and an offside marker over a body's head, both hidden at first.
MatchEngine::PlayerUI& AddPlayerLabel(SceneObject& body);

void RegisterPlayerLabel();

} // namespace Velmora::Content
