#pragma once

#include "Platform/Rendering/Texture.h"
#include "Platform/Scene/Runtime.h"

namespace Velmora {

/// Turns SVG documents into pixels. A malformed document logs one error and gives a transparent picture.
class SvgRasterizer : public System {
public:
    /// The view box is stretched over the whole bitmap.
    virtual Bitmap Rasterize(std::string_view svg, int width, int height) = 0;
    virtual Vector2 Measure(std::string_view svg) = 0;
};

/// A texture of a document that is neither composed nor rasterised until its pixels are first needed.
TexturePtr SvgTexture(std::function<std::string()> compose, int width, int height, Sampling sampling = {});
TexturePtr SvgTexture(std::string svg, int width, int height, Sampling sampling = {});

} // namespace Velmora
