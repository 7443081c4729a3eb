#pragma once

#include <optional>

#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/TextRasterizer.h"

namespace Velmora {

/// Shaped text, centred vertically in its rectangle, that shrinks until it fits. Nothing is measured until it is drawn.
class Text : public Graphic {
public:
    static constexpr std::string_view LabelTable = "Labels_All";

    TextStyle style;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    /// Reads `<link="id">words</link>` as a link, which is underlined.
    bool richText = false;

    const std::string& text();
    /// Ends any binding.
    void SetText(std::string value);
    /// Shows the translation of a key, and follows the selected language from now on.
    void Bind(std::string key, std::string_view table = LabelTable);

    /// The id of the link at a screen point.
    std::optional<std::string> LinkAt(Vector2 screenPoint);

    void Paint(Painter& painter) override;

private:
    TextBlock Block(Vector2 size, float pixelsPerUnit);

    std::string content;
    std::string boundKey;
    std::string boundTable;
    int boundRevision = -1;

    TextBlock drawnBlock;
    float drawnPixelsPerUnit = 1;
    std::shared_ptr<const TextPicture> picture;
};

/// Draws a rim round the text on its object, as wide as the larger part of `effectDistance`.
class Outline : public Component {
public:
    Color effectColor = Colors::Black;
    Vector2 effectDistance{2, -2};
};

} // namespace Velmora
