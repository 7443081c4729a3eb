#pragma once

#include <pango/pangocairo.h>

#include "Platform/Backends/Svg/CairoCanvas.h"
#include "Platform/Widgets/TextRasterizer.h"

namespace Velmora {

/// A block of text, shaped and shrunk to its box. Points are pixels from the box's top left corner, with y down.
///
/// The lines are placed here and not by Pango, whose line heights follow each font: a label must sit on the same
/// baseline in every script.
class Paragraph {
public:
    explicit Paragraph(const TextBlock& block);

    /// Nothing for blank text.
    std::optional<Rect> Ink() const;
    /// In white, with every glyph grown by so many pixels.
    void Draw(cairo_t* context, float growth) const;
    std::optional<std::size_t> IndexAt(Vector2 point) const;

private:
    struct Line {
        PangoLayoutLine* glyphs;
        Vector2 origin; ///< The left end of the baseline.
    };

    void Shape();
    /// How many times too large the text is for its box.
    float Overflow() const;
    void PlaceLines();

    const TextBlock& block;
    TextStyle style;
    float linePitch; ///< In ems.
    GObjectPtr<PangoLayout> layout;
    std::vector<Line> lines;
};

} // namespace Velmora
