/*
 * Declares a final SvgRasterizer that takes SVG text for drawing at a size or measuring.
 */
#pragma once

#include "Platform/Widgets/SvgRasterizer.h"

namespace Velmora {

class RsvgRasterizer final : public SvgRasterizer {
public:
    Bitmap Rasterize(std::string_view svg, int width, int height) override;
    Vector2 Measure(std::string_view svg) override;
};

} // namespace Velmora
