/*
 * Scales the bits of Next() to a float or an integer range.
 */
#include "Platform/Core/Random.h"

namespace Velmora {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the highest draw divides to exactly 1.
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / Largest;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, since high - low can overflow an int. For Range(2, 6), count is 4 and a draw
    // of 0x80000000 gives 2 + 2 = 4.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>((Next() * count) >> 32));
}

} // namespace Velmora
