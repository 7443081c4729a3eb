/*
 * Parses SVG text with librsvg, then measures it or paints it into a bitmap of the size asked for.
 */
#include "Platform/Backends/Svg/RsvgRasterizer.h"

#include <librsvg/rsvg.h>

#include "Platform/Backends/Svg/CairoCanvas.h"
#include "Platform/Core/Log.h"

namespace Velmora {
namespace {

GObjectPtr<RsvgHandle> Parse(std::string_view svg, GError** error) {
    return GObjectPtr<RsvgHandle>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), error));
}

// Falls back from the size in pixels to the view box, for pictures sized in percentages, and then
// to 1 by 1.
Vector2 SizeOf(RsvgHandle* document) {
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height) && width > 0 && height > 0)
        return {width, height};
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    return hasViewBox ? Vector2(viewBox.width, viewBox.height) : Vector2{1};
}

} // namespace

Bitmap RsvgRasterizer::Rasterize(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> document = Parse(svg, &error);
    Bitmap bitmap = PaintWithCairo(width, height, [&](cairo_t* context) {
        // Text that cannot be parsed leaves the bitmap transparent, at the size asked for.
        if (!document)
            return;
        const Vector2 size = SizeOf(document.get());
        const RsvgRectangle viewport{0, 0, size.x, size.y};
        // Each axis is scaled by itself, so a picture of 100 by 50 drawn at 200 by 200 is
        // stretched by 2 and 4.
        cairo_scale(context, width / viewport.width, height / viewport.height);
        rsvg_handle_render_document(document.get(), context, &viewport, &error);
    });
    // Parsing and drawing share this error: drawing is tried only when parsing succeeded, so at
    // most one of them sets it.
    if (error) {
        Log::Error("[SvgRasterizer] Cannot draw a picture: {}", error->message);
        g_error_free(error);
    }
    return bitmap;
}

Vector2 RsvgRasterizer::Measure(std::string_view svg) {
    const GObjectPtr<RsvgHandle> document = Parse(svg, nullptr);
    return document ? SizeOf(document.get()) : Vector2{1};
}

} // namespace Velmora
