/*
 * Lays out the footballer's bones at rest and keeps them as one skeleton, built at the first
 * request and shared by reference. Positions are given in the space of the whole model, and limbs
 * are written for the right side and mirrored to the left.
 */
#include "Content/Footballer/Motion/FootballerSkeleton.h"

namespace Velmora::Content {

namespace {

constexpr float UpperArmLength = 0.28F;
constexpr float ForearmLength = 0.245F;

Skeleton MakeSkeleton() {
    using enum HumanBone;
    // The ball lift bone has the highest index. It is never placed below, so it keeps the default
    // parent and position.
    Skeleton skeleton{.bones = std::vector<Skeleton::Bone>(BallLiftBone + 1)};
    const auto place = [&](HumanBone bone, BoneIndex parent, Vector3 position) {
        skeleton.bones[BoneIndex(bone)] = {parent, position};
    };
    place(Hips, Skeleton::NoParent, {0, 0.94F, 0});
    place(Spine, Hips, {0, 1.04F, -0.01F});
    place(Chest, Spine, {0, 1.19F, -0.01F});
    place(Neck, Chest, {0, 1.45F, -0.02F});
    place(Head, Neck, {0, 1.545F, -0.005F});
    place(Prop, Skeleton::NoParent, CarriedBall);

    const Vector3 shoulder{0.175F, 1.385F, -0.012F};
    // Hanging straight down, turned outward by the resting spread. At 30 degrees it is about (0.5,
    // -0.87, 0), which puts the elbow 0.14 m out from the shoulder.
    const Vector3 alongArm = AngleAxis(RestingArmSpread, Axis::Forward) * -Axis::Up;
    for (const BodySide side : {BodySide::Left, BodySide::Right}) {
        const auto limb = [&](HumanBone bone, HumanBone parent, Vector3 position) {
            place(OnSide(side, bone), OnSide(side, parent), position * Vector3{SignOf(side), 1, 1});
        };
        limb(RightShoulder, Chest, {0.03F, 1.4F, -0.012F});
        limb(RightUpperArm, RightShoulder, shoulder);
        limb(RightForearm, RightUpperArm, shoulder + alongArm * UpperArmLength);
        limb(RightHand, RightForearm, shoulder + alongArm * (UpperArmLength + ForearmLength));
        limb(RightThigh, Hips, {0.088F, 0.915F, 0});
        limb(RightShin, RightThigh, {0.095F, 0.495F, 0});
        limb(RightFoot, RightShin, {0.1F, AnkleHeight, 0});
        limb(RightToes, RightFoot, {0.1F, 0.025F, 0.125F});
    }
    return skeleton;
}

} // namespace

const Skeleton& FootballerSkeleton() {
    static const Skeleton skeleton = MakeSkeleton();
    return skeleton;
}

} // namespace Velmora::Content
