/*
 * Advances both clocks once a frame and hands out physics time in fixed steps.
 */
#include "Platform/Core/Time.h"

namespace Velmora {

void Time::Reset() {
    now = unscaledNow = physicsDebt = 0;
    delta = unscaledDelta = 0;
    scale = 1;
    frameCount = 0;
}

void Time::BeginFrame(float realSeconds) {
    unscaledDelta = std::clamp(realSeconds, 0.0F, LongestFrame);
    delta = unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    physicsDebt += delta;
    ++frameCount;
}

// Meant to be called until false: a debt of 0.05 gives two steps and leaves about 0.01.
bool Time::TakePhysicsStep() {
    if (physicsDebt < PhysicsStep)
        return false;
    physicsDebt -= PhysicsStep;
    return true;
}

} // namespace Velmora
