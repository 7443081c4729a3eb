#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Core/Maths.h"

namespace Velmora {

/// Red, green, blue and alpha, each 0..1. In data files: "#rrggbb", "#rrggbbaa" or an array of numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Red, green and blue multiplied; alpha kept.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Vector3 Rgb() const { return {r, g, b}; }
    constexpr Vector4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

constexpr Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

/// "#rrggbb".
std::string ToHex(Color color);

/// How far apart two colours look: their CIE 1976 ΔE*ab, taking red, green and blue as sRGB under a D65 white, and
/// ignoring alpha. A difference of about 2 is just seen; black and white lie 100 apart.
float PerceivedDifference(Color a, Color b);

/// Colours blended along a line; holds its end colours. In data files: [[time, colour], ...].
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys; ///< In order of time.

    Color Evaluate(float time) const;
};

} // namespace Velmora
