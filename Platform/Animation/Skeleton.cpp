/*
 * Converts poses between local and model space, and bends chains of bones within a model pose.
 * Parents must come before their children in the bone list, since Branch and ToModel finish in one
 * forward pass. Reach is built from two calls of Turn, and Turn moves whatever Branch finds below
 * a bone, so joints stay connected.
 */
#include "Platform/Animation/Skeleton.h"

namespace Velmora {

namespace {

constexpr float ShortestReach = 0.2F;

Quaternion TurnOnto(Vector3 from, Vector3 to) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    // Gives half the angle without trigonometry: for directions 90 degrees apart, 1 and a unit
    // axis normalise to a cosine of 0.707, that of 45 degrees.
    return glm::normalize(Quaternion(1 + Dot(start, end), Cross(start, end)));
}

} // namespace

BoneMask Skeleton::Branch(BoneIndex root) const {
    BoneMask branch = MaskOf(root);
    for (int bone = root + 1; bone < BoneCount(); ++bone)
        if (bones[bone].parent != NoParent && (branch & MaskOf(bones[bone].parent)))
            branch |= MaskOf(bone);
    return branch;
}

BonePose Skeleton::Rest(PoseSpace space, BoneIndex bone) const {
    const auto& [parent, position] = bones[bone];
    // Rest positions are stored in the model, and only positions differ between the spaces, so a
    // subtraction is enough.
    return {.position = space == PoseSpace::Model || parent == NoParent ? position : position - RestPosition(parent)};
}

Pose Skeleton::LocalRestPose() const {
    Pose local;
    for (int bone = 0; bone < BoneCount(); ++bone)
        local[bone] = Rest(PoseSpace::Local, bone);
    return local;
}

Pose Skeleton::ToModel(const Pose& local) const {
    Pose model = local;
    for (int bone = 0; bone < BoneCount(); ++bone) {
        if (bones[bone].parent == NoParent)
            continue;
        // Already in the model, as the parent came earlier. Scale is not inherited; each bone
        // keeps its own.
        const BonePose& parent = model[bones[bone].parent];
        model[bone].rotation = parent.rotation * local[bone].rotation;
        model[bone].position = parent.position + parent.rotation * local[bone].position;
    }
    return model;
}

Pose Skeleton::ToLocal(const Pose& model) const {
    Pose local = model;
    for (int bone = 0; bone < BoneCount(); ++bone) {
        if (bones[bone].parent == NoParent)
            continue;
        // Read from the untouched input, because local already holds converted parents.
        const BonePose& parent = model[bones[bone].parent];
        local[bone].rotation = Inverse(parent.rotation) * model[bone].rotation;
        local[bone].position = Inverse(parent.rotation) * (model[bone].position - parent.position);
    }
    return local;
}

void Skeleton::Turn(Pose& model, BoneIndex bone, Quaternion turn) const {
    // A copy, since the loop moves this bone first. The turn is about model axes, hence its place
    // on the left.
    const Vector3 joint = model[bone].position;
    const BoneMask branch = Branch(bone);
    for (int moved = bone; moved < BoneCount(); ++moved) {
        if (branch & MaskOf(moved)) {
            model[moved].rotation = turn * model[moved].rotation;
            model[moved].position = joint + turn * (model[moved].position - joint);
        }
    }
}

void Skeleton::Reach(Pose& model, BoneIndex root, Vector3 goal) const {
    const Vector3 start = model[root].position;
    // References, so that the last line sees where the first turn has put the tip.
    const Vector3& middle = model[root + 1].position;
    const Vector3& tip = model[root + 2].position;
    const float upper = Distance(start, middle);
    const float lower = Distance(middle, tip);
    // A goal too near or too far is only pointed at, which keeps the limb from folding up or
    // locking straight.
    const float span = Clamp(Distance(start, goal), (upper + lower) * ShortestReach, (upper + lower) * LongestReach);

    // The law of cosines: bones of 3 and 4 with a span of 5 give (9 + 16 - 25) / 24 = 0, an
    // opening of 90 degrees.
    const float cosine = (upper * upper + lower * lower - span * span) / (2 * upper * lower);
    const float opening = std::acos(Clamp(cosine, -1, 1)) * RadiansToDegrees;
    // The axis of the present bend, so a knee or elbow keeps bending the way the clip bent it.
    const Vector3 hinge = Normalized(Cross(start - middle, tip - middle));
    Turn(model, root + 1, AngleAxis(opening - Angle(start - middle, tip - middle), hinge));
    // The bend has set the distance from root to tip, so turning the whole limb is all that is
    // left.
    Turn(model, root, TurnOnto(tip - start, goal - start));
}

} // namespace Velmora
