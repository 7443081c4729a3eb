#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Core/Color.h"

namespace Velmora {

/// Eight bits a channel, with red, green and blue already multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory. Rows run from the top down, so texture coordinate (0, 0) is the top left corner.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// A picture of `colorAt(u, v)`, asked at the centre of every pixel with u and v in 0..1.
    template <class ColorAt>
    static Bitmap Paint(int width, int height, ColorAt colorAt) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.At(x, y) = Pixel::From(colorAt((x + 0.5F) / width, (y + 0.5F) / height));
        return bitmap;
    }

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    /// Lays `picture` over this one, its top left corner at (left, top). What falls outside is dropped.
    void Draw(const Bitmap& picture, int left, int top);
    /// The next mipmap: half the size, rounded down, and never less than one pixel.
    Bitmap Halved() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Velmora
