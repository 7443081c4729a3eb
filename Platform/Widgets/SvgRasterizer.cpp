/*
 * Wraps the composing and rasterising in a callback that the texture holds; a ready string becomes
 * such a callback too, so both overloads share one path.
 */
#include "Platform/Widgets/SvgRasterizer.h"

namespace Velmora {

TexturePtr SvgTexture(std::function<std::string()> compose, int width, int height, Sampling sampling) {
    return std::make_shared<Texture>(
        [compose = std::move(compose), width, height] {
            return Runtime::Get<SvgRasterizer>().Rasterize(compose(), width, height);
        },
        sampling);
}

TexturePtr SvgTexture(std::string svg, int width, int height, Sampling sampling) {
    return SvgTexture([svg = std::move(svg)] { return svg; }, width, height, sampling);
}

} // namespace Velmora
