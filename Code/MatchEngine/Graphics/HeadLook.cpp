/*
 * Eases a look point and its weight toward what is watched, and hands both to the animator's IK
 * pass, which only copies them.
 */
#include "Code/MatchEngine/Graphics/HeadLook.h"

#include "Platform/Scene/SceneObject.h"

namespace Velmora::MatchEngine::Graphics {

namespace {

constexpr float WidestAngle = 40;

} // namespace

void HeadLook::SetTarget(float deltaTime, Vector3 targetWorldPosition, float targetWeight) {
    const Vector3 head = animator->BonePosition(HumanBone::Head);
    const Vector3 forward = Object().Forward();
    // A target 90 degrees to one side is held to 40, so the head never turns to look behind.
    const float angle = Clamp(SignedAngle(forward, Flat(targetWorldPosition - head)), -WidestAngle, WidestAngle);
    const Vector3 lookPoint = head + Normalized(Yaw(angle) * forward) * FORWARD_DIST;

    // Without LERPSPEED, the weight eases ten times more slowly than the point.
    weight = Lerp(weight, targetWeight, deltaTime);
    target = Lerp(target, lookPoint, deltaTime * LERPSPEED);
}

void HeadLook::OnAnimatorIK(IKGoals& goals) const {
    goals.lookAtWeight = weight;
    goals.lookAtPosition = target;
}

} // namespace Velmora::MatchEngine::Graphics
