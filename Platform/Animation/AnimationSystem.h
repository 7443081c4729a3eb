#pragma once

#include <vector>

#include "Platform/Scene/Runtime.h"

namespace Velmora {

class Animator;

/// Steps every enabled animator once a frame, in the order they were enabled.
class AnimationSystem final : public System {
public:
    void Animate() override;

    void Add(Animator& animator) { animators.push_back(&animator); }
    void Remove(const Animator& animator);
    /// A value in 0..1 that lies far from the last few.
    float NextStrideOffset();

private:
    std::vector<Animator*> animators; ///< An event may disable one during the step, so gaps are closed afterwards.
    bool hasGaps = false;
    float strideOffset = 0;
};

} // namespace Velmora
