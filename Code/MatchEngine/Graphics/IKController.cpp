/*
 * Tweens one weight that the IK pass applies to both hands' positions and rotations. The tween
 * reads and writes it through GetFloat and SetFloat.
 */
#include "Code/MatchEngine/Graphics/IKController.h"

#include "Code/Animation/AnimationActions/TweenActions.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora::MatchEngine::Graphics {

void IKController::LerpTo(float target) {
    // Otherwise two tweens would write the same weight.
    if (currentAnimation)
        currentAnimation->Stop();
    AnimationQuery query = DynamicFloatAction(this, weight, target, curveSpeed, weightCurve).GetQuery();
    // Stored before Start, so that even a tween ending at once is cleared by its callback.
    currentAnimation = query;
    query.Start(*this, [this] { currentAnimation.reset(); });
}

void IKController::OnAnimatorIK(IKGoals& goals) const {
    goals.leftHand = {leftHand->Position(), leftHand->Rotation(), weight, weight};
    goals.rightHand = {rightHand->Position(), rightHand->Rotation(), weight, weight};
}

} // namespace Velmora::MatchEngine::Graphics
