#include "Platform/Core/Color.h"

namespace Velmora {

std::string ToHex(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Colors::White;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return after->color;
    const Key& before = after[-1];
    if (after == keys.end())
        return before.color;
    return Lerp(before.color, after->color, InverseLerp(before.time, after->time, time));
}

} // namespace Velmora
