/*
 * Turns a string, either set directly or looked up by key, into a TextBlock that describes
 * everything the rasterizer needs. Paint keeps the last picture with its block and scale, and asks
 * for a new one when the block differs. LinkAt builds a block in the same way to find the words
 * under a point.
 */
#include "Platform/Widgets/Text.h"

#include "Platform/Services/Localization.h"
#include "Platform/Widgets/Painter.h"
#include "Platform/Widgets/ResizeWatch.h"

namespace Velmora {
namespace {

/// Takes the link tags out of the block's text, and notes what they enclosed.
void ExtractLinks(TextBlock& block) {
    constexpr std::string_view Opening = "<link=\"";
    constexpr std::string_view OpeningEnd = "\">";
    constexpr std::string_view Closing = "</link>";
    std::string& text = block.text;
    for (;;) {
        // A failed find gives npos, and searching on from npos fails too, so the one test of
        // closing covers all three tags.
        const std::size_t tag = text.find(Opening);
        const std::size_t idEnd = text.find(OpeningEnd, tag);
        const std::size_t closing = text.find(Closing, idEnd);
        if (closing == std::string::npos)
            return;
        const std::size_t id = tag + Opening.size();
        const std::size_t words = idEnd + OpeningEnd.size();
        // For `Go <link="a">here</link>` the tag is at 3, the words at 13 and the closing at 17,
        // so the link covers bytes 3 to 7 of "Go here".
        block.links.push_back({text.substr(id, idEnd - id), tag, tag + closing - words});
        // The closing tag goes first, as erasing the opening one would shift its index.
        text.erase(closing, Closing.size()).erase(tag, words - tag);
    }
}

} // namespace

const std::string& Text::text() {
    // Translations are fetched again on the next read after the revision moves, so a change of
    // language needs no callback here.
    if (!boundKey.empty() && boundRevision != Localization::Revision()) {
        boundRevision = Localization::Revision();
        content = Localization::GetString(boundTable, boundKey);
    }
    return content;
}

void Text::SetText(std::string value) {
    boundKey.clear();
    content = std::move(value);
}

void Text::Bind(std::string key, std::string_view table) {
    boundKey = std::move(key);
    boundTable = table;
    boundRevision = Localization::Revision();
    content = boundKey.empty() ? std::string() : Localization::GetString(boundTable, boundKey);
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) {
    const Placement placement = PlacementOf(Object());
    // Works in canvas units, hence the scale of 1. The y is flipped because the rasterizer counts
    // down from the top while the rectangle counts up.
    const TextBlock block = Block(placement.rect.Size(), 1);
    const Vector2 local = placement.ToLocal(screenPoint);
    const std::optional<std::size_t> index =
        Runtime::Get<TextRasterizer>().IndexAt(block, {local.x - placement.rect.min.x, placement.rect.max.y - local.y});
    for (const TextLink& link : block.links)
        if (index && *index >= link.begin && *index < link.end)
            return link.id;
    return std::nullopt;
}

void Text::Paint(Painter& painter) {
    if (text().empty())
        return;
    const Rect area = painter.Snapped(painter.placement.rect);
    TextBlock block = Block(area.Size(), painter.pixelsPerUnit);
    // During a resize only new words force a new picture; changes of box, style or scale wait
    // until it is over.
    if (!picture || (ResizeWatch::IsResizing() ? block.text != drawnBlock.text : block != drawnBlock)) {
        picture = Runtime::Get<TextRasterizer>().Rasterize(block);
        drawnBlock = std::move(block);
        drawnPixelsPerUnit = painter.pixelsPerUnit;
    }
    if (!picture->glyphs)
        return;

    // Divides by the scale the picture was made at, which may lag behind the painter's: 300 pixels
    // made at 2 per unit stay 150 units wide.
    const Vector2 size = Vector2(picture->glyphs->Width(), picture->glyphs->Height()) / drawnPixelsPerUnit;
    const Vector2 offset = Vector2(picture->offset) / drawnPixelsPerUnit;
    const Vector2 bottomLeft{area.min.x + offset.x, area.max.y - offset.y - size.y};
    const Rect ink{bottomLeft, bottomLeft + size};
    if (picture->outline) {
        const Color rim = Object().Get<Outline>()->effectColor;
        // The rim fades with the text, so 0.5 and 0.5 give 0.25, and it is drawn first so that the
        // glyphs lie on top.
        painter.Quad(ink, rim.WithAlpha(rim.a * color.a), picture->outline);
    }
    painter.Quad(ink, color, picture->glyphs);
}

TextBlock Text::Block(Vector2 size, float pixelsPerUnit) {
    const Locale& locale = Localization::SelectedLocale();
    const TextAlign start = locale.rightToLeft ? TextAlign::Right : TextAlign::Left;
    TextBlock block{.text = text(),
                    .style = style,
                    .box = glm::round(size * pixelsPerUnit),
                    .align = align == TextAlign::Start ? start : align,
                    .wrap = wrap,
                    .language = locale.code};
    block.style.size *= pixelsPerUnit;
    if (const auto* outline = Object().Get<Outline>(); outline && outline->IsEnabled()) {
        // The sign of the distance is dropped: {2, -2} at 1.5 pixels per unit gives a width of 3.
        const Vector2 reach = glm::abs(outline->effectDistance);
        block.outlineWidth = std::max(reach.x, reach.y) * pixelsPerUnit;
    }
    // Works on the block's copy of the text, so content keeps its tags for the next call.
    if (richText)
        ExtractLinks(block);
    return block;
}

} // namespace Velmora
