#pragma once

#include "Platform/Animation/Skeleton.h"

namespace Velmora::Content {

enum class BodySide { Left = -1, Right = 1 };

/// The sign of x on that side.
constexpr float SignOf(BodySide side) {
    return static_cast<float>(side);
}

/// The bone of that side, given the one of the right side. Bones on the centre line stay as they are.
constexpr HumanBone OnSide(BodySide side, HumanBone rightBone) {
    using enum HumanBone;
    const bool inArm = rightBone >= RightShoulder && rightBone <= RightHand;
    const bool inLeg = rightBone >= RightThigh && rightBone <= RightToes;
    constexpr int LimbBones = 4;
    return side == BodySide::Left && (inArm || inLeg) ? HumanBone{static_cast<int>(rightBone) - LimbBones} : rightBone;
}

/// Carries the ball at his feet up to meet a header or a volley.
inline constexpr BoneIndex BallLiftBone = BoneIndex(HumanBone::Prop) + 1;

/// Degrees by which the arms stand off from the body at rest.
inline constexpr float RestingArmSpread = 30;
/// The height of the ankle over a flat sole.
inline constexpr float AnkleHeight = 0.08F;
/// Where the ball sits in a standing keeper's hands.
inline constexpr Vector3 CarriedBall{0, 1.14F, 0.3F};

/// A man of 1.73 m and 73 kg, which is what a body's scale of 1 stands for.
const Skeleton& FootballerSkeleton();

} // namespace Velmora::Content
