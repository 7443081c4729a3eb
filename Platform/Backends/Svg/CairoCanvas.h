/*
 * Lets a caller draw on a Bitmap with Cairo, and releases GObjects through a smart pointer.
 */
#pragma once

#include <memory>

#include <cairo.h>
#include <glib-object.h>

#include "Platform/Rendering/Bitmap.h"

namespace Velmora {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

/// Paints a transparent bitmap with `draw(cairo_t*)`.
template <class Draw>
Bitmap PaintWithCairo(int width, int height, Draw draw) {
    Bitmap bitmap(width, height);
    // The surface borrows the bitmap's memory, so the drawing lands there without a copy.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.Pixels().data()), CAIRO_FORMAT_ARGB32, width, height,
        width * static_cast<int>(sizeof(Pixel)));
    cairo_t* context = cairo_create(surface);
    draw(context);
    cairo_destroy(context);
    // Finishing flushes any pending drawing into the pixels, which must happen before their
    // channels are swapped.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    // Cairo keeps blue in the first byte.
    for (Pixel& pixel : bitmap.Pixels())
        std::swap(pixel.r, pixel.b);
    return bitmap;
}

} // namespace Velmora
