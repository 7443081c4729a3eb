/*
 * Writes colours as hex text, measures how different two of them look and blends gradients. For
 * the difference, each colour goes from sRGB to linear light, to XYZ and then to Lab, where plain
 * distance serves as the measure.
 */
#include "Platform/Core/Color.h"

namespace Velmora {
namespace {

float Linear(float channel) {
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
}

/// The cube root of CIE Lab, with its straight piece near black.
float LabCurve(float ratio) {
    // Both pieces give 6/29 at the knee, so the curve has no jump there.
    constexpr float Knee = 6.0F / 29;
    return ratio > Knee * Knee * Knee ? std::cbrt(ratio) : ratio / (3 * Knee * Knee) + 4.0F / 29;
}

/// L*, a* and b*.
Vector3 Lab(Color color) {
    constexpr Vector3 White{0.95047F, 1, 1.08883F};
    const Vector3 rgb{Linear(color.r), Linear(color.g), Linear(color.b)};
    const Vector3 xyz{0.4124564F * rgb.r + 0.3575761F * rgb.g + 0.1804375F * rgb.b,
                      0.2126729F * rgb.r + 0.7151522F * rgb.g + 0.0721750F * rgb.b,
                      0.0193339F * rgb.r + 0.1191920F * rgb.g + 0.9503041F * rgb.b};
    // Dividing by the white point makes white 1 on each axis, hence L* 100 with a* and b* about 0.
    const Vector3 f{LabCurve(xyz.x / White.x), LabCurve(xyz.y / White.y), LabCurve(xyz.z / White.z)};
    return {116 * f.y - 16, 500 * (f.x - f.y), 200 * (f.y - f.z)};
}

} // namespace

std::string ToHex(Color color) {
    // Clamping first keeps each channel to two digits: 0.5 gives 127.5, rounded to 128, or "80".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

float PerceivedDifference(Color a, Color b) {
    return Distance(Lab(a), Lab(b));
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Colors::White;
    // The search needs keys in order of time. Where two share a time, the later one holds from
    // that moment.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return after->color;
    const Key& before = after[-1];
    if (after == keys.end())
        return before.color;
    return Lerp(before.color, after->color, InverseLerp(before.time, after->time, time));
}

} // namespace Velmora
