#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora {

/// Cuts its object and all below it, for drawing and for pointers, to its object's rectangle.
class RectMask : public Component {};

} // namespace Velmora
