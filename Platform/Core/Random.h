#pragma once

#include <cstdint>

namespace Velmora {

/// A small generator that gives the same numbers everywhere. Looks and sounds make their own.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Next();
    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// The upper end is excluded; an empty range gives its lower end.
    int Range(int low, int high);

private:
    std::uint64_t state;
};

/// The one generator of the game's logic. Nothing that happens only when drawing may use it.
class Random {
public:
    static void Seed(std::uint64_t seed) { generator = RandomGenerator(seed); }
    static float Value() { return generator.Value(); }
    static float Range(float low, float high) { return generator.Range(low, high); }
    static int Range(int low, int high) { return generator.Range(low, high); }

private:
    static inline RandomGenerator generator;
};

} // namespace Velmora
