#pragma once

#include "Code/Graphics/Cameras/AbstractCamera.h"

namespace Velmora::Graphics::Cameras {

/// The camera of the interface's canvases.
class UICamera final : public AbstractCamera<UICamera> {};

} // namespace Velmora::Graphics::Cameras

namespace Velmora {
using Graphics::Cameras::UICamera;
} // namespace Velmora
