/*
 * Lays out one block of text with Pango, shrinks it until it fits its box, then draws it or finds
 * the text under a point. The constructor does all the layout: it picks manners for the script,
 * shapes and measures at falling sizes, and places the lines last. Ink, Draw and IndexAt read
 * those lines, which belong to the layout, so the layout must not change afterwards. The caller's
 * TextBlock is held by reference and must outlive the Paragraph.
 */
#include "Platform/Backends/Pango/Paragraph.h"

namespace Velmora {
namespace {

constexpr float CapitalHeight = 0.714F;
constexpr float SmallestSize = 4;
constexpr float ShrinkStep = 0.95F;

struct ScriptManners {
    float linePitch = 1.22F;
    /// Whether italics and letter spacing suit it.
    bool takesFlourish = true;
};

// The first character of a listed script decides for the whole block: one Han character in a Latin
// sentence gives every line a pitch of 1.32. The walk trusts the lead bytes, so the text must be
// valid UTF-8.
ScriptManners MannersOf(const std::string& text) {
    for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
        switch (g_unichar_get_script(g_utf8_get_char(next))) {
        case G_UNICODE_SCRIPT_ARABIC: return {1.55F, false};
        case G_UNICODE_SCRIPT_DEVANAGARI: return {1.42F, false};
        case G_UNICODE_SCRIPT_HAN:
        case G_UNICODE_SCRIPT_HIRAGANA:
        case G_UNICODE_SCRIPT_KATAKANA: return {1.32F, false};
        default: break;
        }
    }
    return {};
}

std::string ValidUtf8(const std::string& text) {
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    return valid.get();
}

GObjectPtr<PangoLayout> NewLayout(const std::string& language) {
    const GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Unrounded glyph advances let the width follow the font size evenly, which the shrinking of
    // unwrapped text counts on.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_language(context.get(), pango_language_from_string(language.empty() ? "en" : language.c_str()));
    return GObjectPtr<PangoLayout>(pango_layout_new(context.get()));
}

// Japanese and Chinese share code points but draw some of them differently, so the language picks
// the CJK font. The absolute size is in pixels, not points.
void SetFont(PangoLayout* layout, const TextStyle& style, std::string_view language) {
    const std::string families =
        fmt::format("Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK {}", language == "ja" ? "JP" : "SC");
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void SetAttributes(PangoLayout* layout, const TextStyle& style, std::span<const TextLink> links) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (style.capitals)
        pango_attr_list_insert(attributes, pango_attr_text_transform_new(PANGO_TEXT_TRANSFORM_UPPERCASE));
    // The spacing is in ems, so 0.1 at size 20 adds 2 pixels, and must be worked out anew for each
    // size.
    if (style.letterSpacing != 0)
        pango_attr_list_insert(
            attributes, pango_attr_letter_spacing_new(pango_units_from_double(style.letterSpacing * style.size)));
    for (const TextLink& link : links) {
        PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        underline->start_index = link.begin;
        underline->end_index = link.end;
        pango_attr_list_insert(attributes, underline);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

float WidthOf(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(pango_units_to_double(logical.width));
}

} // namespace

Paragraph::Paragraph(const TextBlock& block) : block(block), style(block.style), layout(NewLayout(block.language)) {
    const std::string text = ValidUtf8(block.text);
    const ScriptManners manners = MannersOf(text);
    linePitch = manners.linePitch;
    if (!manners.takesFlourish) {
        style.italic = false;
        style.letterSpacing = 0;
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (block.wrap)
        pango_layout_set_width(layout.get(), pango_units_from_double(block.box.x - 2 * block.outlineWidth));

    // Whole sizes only: every new size costs a search of the fonts.
    style.size = std::max(std::round(style.size), SmallestSize);
    // Unwrapped text narrows in step with its size, so one division comes close: size 40 at an
    // overflow of 1.6 goes to 25. Wrapped text breaks differently at each size and goes down in
    // small steps: 40, 38, 36, 34. Rounding down makes sure that each pass shrinks, and text still
    // too large at SmallestSize is accepted.
    for (Shape(); Overflow() > 1 && style.size > SmallestSize; Shape())
        style.size = std::max(std::floor(style.size * (block.wrap ? ShrinkStep : 1 / Overflow())), SmallestSize);
    PlaceLines();
}

void Paragraph::Shape() {
    SetFont(layout.get(), style, block.language);
    SetAttributes(layout.get(), style, block.links);
}

float Paragraph::Overflow() const {
    const int count = pango_layout_get_line_count(layout.get());
    float width = 0;
    for (int line = 0; line < count; ++line)
        width = std::max(width, WidthOf(pango_layout_get_line_readonly(layout.get(), line)));
    // The last line counts one em, the others a full pitch: three lines at size 20 and pitch 1.22
    // are 68.8 high, an overflow of 1.376 in a box of 50.
    const float height = ((count - 1) * linePitch + 1) * style.size;
    return std::max((width + 2 * block.outlineWidth) / block.box.x, height / block.box.y);
}

void Paragraph::PlaceLines() {
    const int count = pango_layout_get_line_count(layout.get());
    const float pitch = linePitch * style.size;
    // Centres the span from the first line's capitals to the last baseline. One line of size 20 in
    // a box 100 high gets its baseline at 57.14, with 42.86 left above the capitals.
    const float firstBaseline = (block.box.y - (count - 1) * pitch + CapitalHeight * style.size) / 2;
    const float share = block.align == TextAlign::Center ? 0.5F : block.align == TextAlign::Right ? 1 : 0;
    for (int index = 0; index < count; ++index) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), index);
        const float left = block.outlineWidth + share * (block.box.x - 2 * block.outlineWidth - WidthOf(line));
        lines.push_back({line, glm::round(Vector2{left, firstBaseline + index * pitch})});
    }
}

std::optional<Rect> Paragraph::Ink() const {
    std::optional<Rect> whole;
    for (const Line& line : lines) {
        PangoRectangle ink;
        pango_layout_line_get_pixel_extents(line.glyphs, &ink, nullptr);
        // A line of spaces has no ink, and its empty rectangle would stretch the union.
        if (ink.width == 0)
            continue;
        const Vector2 min = line.origin + Vector2(ink.x, ink.y);
        const Vector2 max = min + Vector2(ink.width, ink.height);
        whole = whole ? Rect{glm::min(whole->min, min), glm::max(whole->max, max)} : Rect{min, max};
    }
    return whole;
}

void Paragraph::Draw(cairo_t* context, float growth) const {
    cairo_set_source_rgb(context, 1, 1, 1);
    // Half of a stroke falls inside the glyph's edge, so growing by 3 pixels takes a stroke of 6.
    cairo_set_line_width(context, 2 * growth);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const Line& line : lines) {
        cairo_move_to(context, line.origin.x, line.origin.y);
        pango_cairo_show_layout_line(context, line.glyphs);
        if (growth > 0) {
            pango_cairo_layout_line_path(context, line.glyphs);
            cairo_stroke(context);
        }
    }
}

std::optional<std::size_t> Paragraph::IndexAt(Vector2 point) const {
    for (const Line& line : lines) {
        const Vector2 offset = point - line.origin;
        // Each line answers for a band one pitch high around the middle of its capitals, so the
        // bands of neighbouring lines meet.
        if (std::abs(offset.y + CapitalHeight * style.size / 2) > linePitch * style.size / 2)
            continue;
        int index = 0;
        if (pango_layout_line_x_to_index(line.glyphs, pango_units_from_double(offset.x), &index, nullptr))
            return index;
    }
    return std::nullopt;
}

} // namespace Velmora
