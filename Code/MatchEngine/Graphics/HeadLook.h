#pragma once

#include "Platform/Animation/Animator.h"

namespace Velmora::MatchEngine::Graphics {

/// Turns a footballer's head toward what he is watching.
class HeadLook : public Component, public IIKSource {
public:
    static constexpr float FORWARD_DIST = 2;
    static constexpr float LERPSPEED = 10;

    /// The target's height is not used.
    void SetTarget(float deltaTime, Vector3 targetWorldPosition, float targetWeight);
    void OnAnimatorIK(IKGoals& goals) const override;

    Vector3 target; ///< The smoothed look point.
    Ref<Animator> animator;
    float weight = 0;
};

} // namespace Velmora::MatchEngine::Graphics
