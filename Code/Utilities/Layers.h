#pragma once

#include <cstdint>

/// The layers that scene objects lie on, for collisions and for what a camera sees.
namespace Velmora::Layers {

inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
inline constexpr int Ball = 9;
inline constexpr int Ground = 10;
inline constexpr int Decals = 16;
inline constexpr int MenuModels = 17;

constexpr std::uint32_t Mask(auto... layers) {
    return ((1U << layers) | ...);
}

} // namespace Velmora::Layers
