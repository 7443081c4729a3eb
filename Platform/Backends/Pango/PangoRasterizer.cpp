/*
 * Turns text blocks into pictures, with a second layer for the outline if there is one, and
 * remembers the latest so that unchanged text is not painted again.
 */
#include "Platform/Backends/Pango/PangoRasterizer.h"

#include "Platform/Backends/Pango/Paragraph.h"

namespace Velmora {
namespace {

constexpr std::size_t BlocksRemembered = 256;

TextPicture PictureOf(const TextBlock& block) {
    const Paragraph paragraph(block);
    const std::optional<Rect> ink = paragraph.Ink();
    if (!ink)
        return {};
    // Whole pixels around the ink, with one to spare: ink from 3.2 to 10.5 with an outline of 2
    // spans 0 to 14.
    const glm::ivec2 offset = glm::floor(ink->min - block.outlineWidth - 1.0F);
    const glm::ivec2 size = glm::ivec2(glm::ceil(ink->max + block.outlineWidth + 1.0F)) - offset;
    const auto layer = [&](float growth) {
        return std::make_shared<Texture>(PaintWithCairo(size.x, size.y, [&](cairo_t* context) {
            cairo_translate(context, -offset.x, -offset.y);
            paragraph.Draw(context, growth);
        }));
    };
    return {layer(0), block.outlineWidth > 0 ? layer(block.outlineWidth) : nullptr, offset};
}

} // namespace

std::shared_ptr<const TextPicture> PangoRasterizer::Rasterize(const TextBlock& block) {
    if (const auto found = std::ranges::find(recent, block, &Remembered::block); found != recent.end())
        return found->picture;
    // Drops the block that was painted longest ago, even if it was asked for since, as a hit does
    // not move it forward. Pictures still held elsewhere live on.
    if (recent.size() == BlocksRemembered)
        recent.pop_back();
    recent.push_front({block, std::make_shared<TextPicture>(PictureOf(block))});
    return recent.front().picture;
}

std::optional<std::size_t> PangoRasterizer::IndexAt(const TextBlock& block, Vector2 point) {
    return Paragraph(block).IndexAt(point);
}

} // namespace Velmora
