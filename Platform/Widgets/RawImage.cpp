#include "Platform/Widgets/RawImage.h"

#include "Platform/Widgets/Painter.h"

namespace Velmora {

void RawImage::Paint(Painter& painter) {
    if (texture)
        painter.Quad(painter.Snapped(painter.placement.rect), color, texture);
}

} // namespace Velmora
