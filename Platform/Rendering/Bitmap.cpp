#include "Platform/Rendering/Bitmap.h"

#include <algorithm>

namespace Velmora {
namespace {

/// Never negative, so adding a half rounds it, and far faster than lround would for every pixel.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 +
                                     0.5F); // NOLINT(bugprone-incorrect-roundings)
}

Pixel Over(Pixel top, Pixel bottom) {
    const auto mix = [&](int over, int under) {
        return static_cast<std::uint8_t>(std::min(255, over + (under * (255 - top.a) + 127) / 255));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

} // namespace

Pixel Pixel::From(Color color) {
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

Color Pixel::ToColor() const {
    const float coverage = std::max<float>(a, 1);
    return {r / coverage, g / coverage, b / coverage, a / 255.0F};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(Width()) * Height(), fill) {}

void Bitmap::Draw(const Bitmap& picture, int left, int top) {
    const int right = std::min(width, left + picture.Width());
    const int bottom = std::min(height, top + picture.Height());
    for (int y = std::max(top, 0); y < bottom; ++y)
        for (int x = std::max(left, 0); x < right; ++x)
            At(x, y) = Over(picture.At(x - left, y - top), At(x, y));
}

} // namespace Velmora
