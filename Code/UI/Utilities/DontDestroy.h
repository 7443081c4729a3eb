#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora::UI::Utilities {

/// Keeps its object alive across scene loads.
class DontDestroy : public Component {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

} // namespace Velmora::UI::Utilities

namespace Velmora {
using UI::Utilities::DontDestroy;
} // namespace Velmora
