/*
 * Holds the table of graphics settings and one chosen index into it, which a reset puts back to
 * the default.
 */
#include "Platform/Rendering/Quality.h"

#include <algorithm>
#include <array>

#include "Platform/Core/ResetHook.h"

namespace Velmora {
namespace {

constexpr std::array<QualityLevel, 5> levels{{
    // name, scene height, samples, shadow lights, trilinear
    {"Very Low", 720, 1, 0, false},
    {"Low", 900, 1, 0, false},
    {"Medium", 1080, 1, 1, true},
    {"High", 1440, 4, 2, true},
    {"Ultra", 2160, 4, 4, true},
}};

int chosenLevel = Quality::DefaultLevel;
const ResetHook reset{[] { chosenLevel = Quality::DefaultLevel; }};

} // namespace

std::span<const QualityLevel> Quality::Levels() {
    return levels;
}

int Quality::Level() {
    return chosenLevel;
}

void Quality::SetLevel(int level) {
    // Clamping as int keeps -2 negative, so it becomes 0 while 7 becomes 4, and Current() can
    // index without a check.
    chosenLevel = std::clamp<int>(level, 0, levels.size() - 1);
}

} // namespace Velmora
