#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::Graphics::Cameras {

/// Binds the canvas on its object to the interface camera.
class UICanvas final : public Component {
    void OnEnable() override;
};

} // namespace Velmora::Graphics::Cameras

namespace Velmora {
using Graphics::Cameras::UICanvas;
} // namespace Velmora
