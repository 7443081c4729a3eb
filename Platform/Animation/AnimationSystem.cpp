/*
 * Steps the listed animators by index, so one that an event adds during the pass is still reached,
 * while a removal only blanks its slot until the pass is over.
 */
#include "Platform/Animation/AnimationSystem.h"

#include <numbers>
#include <utility>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

namespace Velmora {

void AnimationSystem::Animate() {
    for (std::size_t index = 0; index < animators.size(); ++index)
        if (Animator* animator = animators[index]; animator && animator->IsActiveAndEnabled())
            Guarded([animator] { animator->Advance(Time::Delta()); });
    if (std::exchange(hasGaps, false))
        std::erase(animators, nullptr);
}

void AnimationSystem::Remove(const Animator& animator) {
    std::ranges::replace(animators, &animator, nullptr);
    hasGaps = true;
}

float AnimationSystem::NextStrideOffset() {
    // Steps by the golden ratio and keeps the fraction: from 0 it gives about 0.618, 0.236, then
    // 0.854.
    return strideOffset = glm::fract(strideOffset + std::numbers::phi_v<float>);
}

} // namespace Velmora
