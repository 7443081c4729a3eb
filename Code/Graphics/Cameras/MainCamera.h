#pragma once

#include "Code/Graphics/Cameras/AbstractCamera.h"

namespace Velmora::Graphics::Cameras {

/// The camera that films the match.
class MainCamera final : public AbstractCamera<MainCamera> {};

} // namespace Velmora::Graphics::Cameras

namespace Velmora {
using Graphics::Cameras::MainCamera;
} // namespace Velmora
