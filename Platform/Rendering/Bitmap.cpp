/*
 * Converts colours to premultiplied bytes and back, and lays, blends and shrinks pictures made of
 * them. Because colour is already weighted by alpha, Over and Mean treat all four channels alike,
 * in whole numbers.
 */
#include "Platform/Rendering/Bitmap.h"

#include <algorithm>

namespace Velmora {
namespace {

/// Never negative, so adding a half rounds it, and far faster than lround would for every pixel.
std::uint8_t ToByte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);
}

Pixel Over(Pixel top, Pixel bottom) {
    // Adding 127 rounds the division to the nearest. Half cover, 128 over 255 with alpha 128,
    // gives 128 + 127 = 255. The limit matters for a colour brighter than its own alpha, which
    // would wrap round.
    const auto mix = [&](int over, int under) {
        return static_cast<std::uint8_t>(std::min(255, over + (under * (255 - top.a) + 127) / 255));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

/// The first and the last of `many` pixels that lie under one of `few`.
std::pair<int, int> Covered(int pixel, int few, int many) {
    // Of 5 pixels halved to 2, the first covers 0 to 1 and the second 2 to 4.
    return {pixel * many / few, (pixel + 1) * many / few - 1};
}

Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    const auto mean = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

} // namespace

Pixel Pixel::From(Color color) {
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

Color Pixel::ToColor() const {
    // With alpha 0 the divisor is 1, so clear black gives zeroes and not NaN.
    const float coverage = std::max<float>(a, 1);
    return {r / coverage, g / coverage, b / coverage, a / 255.0F};
}

// The array is sized by Width() and Height(), as the bare names would mean the parameters, which
// may be negative.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(Width()) * Height(), fill) {}

void Bitmap::Draw(const Bitmap& picture, int left, int top) {
    const int right = std::min(width, left + picture.Width());
    const int bottom = std::min(height, top + picture.Height());
    // Starting inside this bitmap skips the hidden part: with left at -3, the first column read
    // from the picture is 3.
    for (int y = std::max(top, 0); y < bottom; ++y)
        for (int x = std::max(left, 0); x < right; ++x)
            At(x, y) = Over(picture.At(x - left, y - top), At(x, y));
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const auto [top, bottom] = Covered(y, half.height, height);
        for (int x = 0; x < half.width; ++x) {
            const auto [left, right] = Covered(x, half.width, width);
            // The four corners of the covered block stand for all of it. Where a side is one pixel
            // long, they coincide and count twice.
            half.At(x, y) = Mean(At(left, top), At(right, top), At(left, bottom), At(right, bottom));
        }
    }
    return half;
}

} // namespace Velmora
