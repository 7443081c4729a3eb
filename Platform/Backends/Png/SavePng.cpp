/*
 * Repacks a bitmap into Cairo's pixel words and has Cairo write them as a PNG.
 */
#include "Platform/Backends/Png/SavePng.h"

#include <cairo.h>

namespace Velmora {

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    std::vector<std::uint32_t> words;
    // ARGB32 is a word in the machine's own byte order with alpha on top: r 0x11, g 0x22, b 0x33,
    // a 0xFF gives 0xFF112233.
    for (const Pixel pixel : picture.Pixels())
        words.push_back(pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);

    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                            picture.Width(), picture.Height(), picture.Width() * int{sizeof(Pixel)});
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    // Released before the check, so that a throw does not leak it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("Cannot write {}: {}.", file.string(), cairo_status_to_string(status)));
}

} // namespace Velmora
