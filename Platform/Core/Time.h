#pragma once

#include <algorithm>
#include <cstdint>

namespace Velmora {

/// The one clock, in seconds. The frame loop feeds it; nothing here reads the wall.
class Time {
public:
    static constexpr float PhysicsStep = 0.02F;
    static constexpr float LongestFrame = 0.1F;

    static float Now() { return static_cast<float>(now); }
    static float UnscaledNow() { return static_cast<float>(unscaledNow); }
    /// Scaled length of this frame.
    static float Delta() { return delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    static std::int64_t FrameCount() { return frameCount; }
    /// How far this frame lies between the last physics step and the next, 0..1.
    static float PhysicsBlend() { return static_cast<float>(physicsDebt / PhysicsStep); }

    static float Scale() { return scale; }
    /// Takes effect with the next frame.
    static void SetScale(float value) { scale = std::max(value, 0.0F); }

private:
    friend class Runtime;
    friend class Scheduler;
    friend class Wait;

    static void Reset();
    static void BeginFrame(float realSeconds);
    static bool TakePhysicsStep();

    static inline double now = 0;
    static inline double unscaledNow = 0;
    static inline double physicsDebt = 0;
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline float scale = 1;
    static inline std::int64_t frameCount = 0;
};

} // namespace Velmora
