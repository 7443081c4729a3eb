#pragma once

#include <optional>

#include "Code/Animation/AnimationQuery.h"
#include "Code/Animation/Interfaces/TweenTargets.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::MatchEngine::Graphics {

/// Puts a goalkeeper's hands on the ball that he holds.
class IKController : public Component, public IDynamicFloat, public IIKSource {
public:
    /// Tweens the weight from where it stands: 1 holds on, 0 lets go.
    void LerpTo(float target);

    float GetFloat() const override { return weight; }
    void SetFloat(float value) override { weight = value; }
    void OnAnimatorIK(IKGoals& goals) const override;

    AnimationCurve weightCurve = AnimationCurve::Linear();
    float curveSpeed = 1;
    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightHand;

private:
    std::optional<AnimationQuery> currentAnimation;
    float weight = 0;
};

} // namespace Velmora::MatchEngine::Graphics
