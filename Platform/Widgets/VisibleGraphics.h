#pragma once

#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Painter.h"

namespace Velmora {

/// Visits every graphic that can be seen, from the back to the front.
void VisitVisibleGraphics(const std::function<void(Graphic&, const PaintContext&)>& visit);

} // namespace Velmora
