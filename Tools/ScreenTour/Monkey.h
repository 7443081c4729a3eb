#pragma once

#include "Platform/Core/Random.h"
#include "Platform/Input/DeviceEvent.h"

namespace Velmora::Tools {

/// Sends random events from every kind of device at once.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    /// Call it before every frame.
    void Update();
    /// Unplugs everything, which lets go of whatever is held.
    static void LetGo();

private:
    void Work(Device device, Control control);
    void Point(Device pointer);
    Vector2 AnyPoint();
    Vector2 AnyTilt() { return {random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)}; }

    RandomGenerator random;
};

} // namespace Velmora::Tools
