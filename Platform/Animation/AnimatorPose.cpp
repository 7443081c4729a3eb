/*
 * Works out poses on demand from the clocks that Advance has moved. Sample lays the visible layers
 * over the stride or the rest pose for a single bone; BoneInWorld stops there. ModelPose samples
 * all bones in local space, chains them into the model, then corrects the feet and last applies
 * the goals, each working on the result of the one before. SkinMatrices caches that pose until
 * skinOutdated is set again.
 */
#include <utility>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

namespace {

constexpr float WidestLook = 60;
/// How much of a look the neck takes; the head does the rest.
constexpr float NeckShare = 0.4F;

/// The head only turns sideways, so that a clip's nod and a fall still read.
void Look(const Skeleton& skeleton, Pose& pose, Vector3 point, float weight) {
    // A copy, because turning the neck moves the head in the pose, while both turns need the axis
    // from before.
    const BonePose head = pose[HumanBone::Head];
    const Vector3 seen = Inverse(head.rotation) * Normalized(point - head.position);
    // Full within 60 degrees of straight ahead, where z is at least 0.5, then fading to nothing at
    // the side, so the head does not snap across when a point passes behind.
    const float ahead = Clamp01(seen.z * 2);
    const float yaw = Clamp(std::atan2(seen.x, seen.z) * RadiansToDegrees, -WidestLook, WidestLook) * weight * ahead;
    const Vector3 up = head.rotation * Axis::Up;
    // The neck carries the head with it, so the shares add up: a yaw of 40 turns the neck by 16
    // and the head by 24 more.
    skeleton.Turn(pose, HumanBone::Neck, AngleAxis(yaw * NeckShare, up));
    skeleton.Turn(pose, HumanBone::Head, AngleAxis(yaw * (1 - NeckShare), up));
}

void Reach(const Skeleton& skeleton, Pose& pose, const Transform& model, HumanBone upperArm,
           const IKGoals::Hand& goal) {
    // Relies on upper arm, forearm and hand lying next to each other in the bone list.
    BonePose& hand = pose[BoneIndex(upperArm) + 2];
    if (goal.positionWeight > 0)
        skeleton.Reach(pose, upperArm,
                       Lerp(hand.position, model.InverseTransformPoint(goal.position), goal.positionWeight));
    // Must follow the reach, which swings the hand along with the arm and would spoil a rotation
    // set earlier.
    if (goal.rotationWeight > 0)
        hand.rotation = Slerp(hand.rotation, Inverse(model.Rotation()) * goal.rotation, goal.rotationWeight);
}

} // namespace

BonePose Animator::BoneInWorld(BoneIndex bone) const {
    const BonePose pose = Sample(PoseSpace::Model, bone);
    return {Object().Rotation() * pose.rotation, Object().TransformPoint(pose.position), pose.scale};
}

Pose Animator::ModelPose() const {
    Pose local;
    for (int bone = 0; bone < graph->skeleton.BoneCount(); ++bone)
        local[bone] = Sample(PoseSpace::Local, bone);
    Pose pose = graph->skeleton.ToModel(local);
    if (graph->locomotion) {
        PlaceFoot(pose, HumanBone::LeftThigh);
        PlaceFoot(pose, HumanBone::RightThigh);
    }
    ApplyGoals(pose);
    return pose;
}

std::span<const Matrix4> Animator::SkinMatrices() {
    if (std::exchange(skinOutdated, false)) {
        const Pose pose = ModelPose();
        skinMatrices.resize(boneScales.size());
        for (int bone = 0; bone < graph->skeleton.BoneCount(); ++bone) {
            Matrix4& matrix = skinMatrices[bone];
            matrix = Compose(pose[bone].position, pose[bone].rotation, boneScales[bone] * pose[bone].scale);
            // Moves the rest joint to the origin before the bone's own transform. A joint resting
            // at height 1 and posed at 3, unturned and unscaled, gets 3 - 1 = 2, so its skin rises
            // by 2.
            matrix[3] = matrix * Vector4(-graph->skeleton.RestPosition(bone), 1);
        }
    }
    return skinMatrices;
}

BonePose Animator::Sample(PoseSpace space, BoneIndex bone) const {
    BonePose pose = graph->locomotion ? stride.Sample(space, bone) : graph->skeleton.Rest(space, bone);
    for (const LayerPlayback& layer : layers)
        if (!layer.IsHidden())
            pose = layer.Over(pose, space, bone);
    pose.rotation = glm::normalize(pose.rotation);
    return pose;
}

/// A blend of bent legs sinks a foot and lets it slide; a blend of the feet's own places does neither.
void Animator::PlaceFoot(Pose& pose, BoneIndex thigh) const {
    const BoneIndex foot = thigh + 2;
    // Read from the model tracks, not from the chained pose, which is what keeps the foot where
    // the clips put it.
    const BonePose goal = Sample(PoseSpace::Model, foot);
    graph->skeleton.Reach(pose, thigh, goal.position);
    // Cancels the rotation that the reach left and puts the sampled one in its place; bones below
    // the foot turn with it.
    graph->skeleton.Turn(pose, foot, goal.rotation * Inverse(pose[foot].rotation));
}

void Animator::ApplyGoals(Pose& pose) const {
    IKGoals goals;
    // All sources write to the same goals in component order, so a later one can override an
    // earlier one.
    for (const auto& component : Object().Components())
        if (const auto* source = dynamic_cast<const IIKSource*>(component.get()); source && component->IsEnabled())
            source->OnAnimatorIK(goals);

    if (goals.lookAtWeight > 0)
        Look(graph->skeleton, pose, Object().InverseTransformPoint(goals.lookAtPosition), goals.lookAtWeight);
    Reach(graph->skeleton, pose, Object(), HumanBone::LeftUpperArm, goals.leftHand);
    Reach(graph->skeleton, pose, Object(), HumanBone::RightUpperArm, goals.rightHand);
}

} // namespace Velmora
