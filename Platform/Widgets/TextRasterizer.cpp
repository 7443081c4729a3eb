/*
 * Paints a label by tinting the rasterizer's glyph and outline pictures and stacking them on a
 * bitmap of the requested size. The callback holds copies of its inputs because it runs later,
 * when the texture needs pixels.
 */
#include "Platform/Widgets/TextRasterizer.h"

namespace Velmora {
namespace {

void Stamp(Bitmap& target, const TexturePtr& stencil, glm::ivec2 offset, Color color) {
    if (!stencil)
        return;
    // Tints a copy, since the rasterizer may hand the same picture out again. Only the stencil's
    // alpha counts: 128 with a colour alpha of 0.5 gives about 0.25.
    Bitmap tinted = stencil->Picture();
    for (Pixel& pixel : tinted.Pixels())
        pixel = Pixel::From(color.WithAlpha(color.a * pixel.a / 255));
    target.Draw(tinted, offset.x, offset.y);
}

} // namespace

TexturePtr LabelTexture(std::string text, int width, int height, LabelLook look, Sampling sampling) {
    const TextBlock block{
        .text = std::move(text), .style = look.style, .box = {width, height}, .outlineWidth = look.outlineWidth};
    const auto paint = [=] {
        const auto picture = Runtime::Get<TextRasterizer>().Rasterize(block);
        Bitmap label(width, height);
        Stamp(label, picture->outline, picture->offset, look.outlineColor);
        Stamp(label, picture->glyphs, picture->offset, look.color);
        return label;
    };
    return std::make_shared<Texture>(paint, sampling);
}

} // namespace Velmora
