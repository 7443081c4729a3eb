#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Core/Maths.h"

namespace Velmora {

/// The bones with which a human skeleton begins, in order. Each limb runs from its root to its tip.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
    Prop, ///< What the hands carry; it hangs from no other bone.
};

/// A bone's place in its skeleton.
struct BoneIndex {
    constexpr BoneIndex(int index = 0) : index(index) {}
    constexpr BoneIndex(HumanBone bone) : index(static_cast<int>(bone)) {}
    constexpr operator int() const { return index; }

    int index;
};

/// One bit for each bone.
using BoneMask = std::uint32_t;
inline constexpr BoneMask AllBones = ~BoneMask{0};
inline constexpr int MaxBones = 24;

constexpr BoneMask MaskOf(BoneIndex bone) {
    return BoneMask{1} << bone;
}

enum class PoseSpace { Local, Model };

struct BonePose {
    Quaternion rotation;
    Vector3 position;
    float scale = 1; ///< Not handed down to children.
};

/// A straight blend. The rotation comes out a little short: normalise it after the last blend.
inline BonePose Blend(const BonePose& from, const BonePose& to, float factor) {
    const float rest = 1 - factor;
    const float nearer = glm::dot(from.rotation, to.rotation) < 0 ? -factor : factor;
    return {from.rotation * rest + to.rotation * nearer, from.position * rest + to.position * factor,
            from.scale * rest + to.scale * factor};
}

/// Every bone of a skeleton, either relative to its parent ("local") or to the model.
struct Pose {
    BonePose& operator[](BoneIndex bone) { return bones[bone]; }
    const BonePose& operator[](BoneIndex bone) const { return bones[bone]; }

    std::array<BonePose, MaxBones> bones;
};

/// Bones at rest, none of them turned. A parent comes before its children.
struct Skeleton {
    static constexpr int NoParent = -1;
    /// A limb is never pulled quite straight, so that its joint keeps a side to bend to.
    static constexpr float LongestReach = 0.998F;

    struct Bone {
        BoneIndex parent = NoParent;
        Vector3 position; ///< In the model.
    };

    int BoneCount() const { return static_cast<int>(bones.size()); }
    Vector3 RestPosition(BoneIndex bone) const { return bones[bone].position; }
    /// The bone and all that hangs from it.
    BoneMask Branch(BoneIndex root) const;

    BonePose Rest(PoseSpace space, BoneIndex bone) const;
    Pose LocalRestPose() const;
    Pose ToModel(const Pose& local) const;
    Pose ToLocal(const Pose& model) const;
    /// Turns a bone of a model pose about its joint, with all that hangs from it.
    void Turn(Pose& model, BoneIndex bone, Quaternion turn) const;
    /// Bends the three bones from `root` on so that the last one's joint comes as near to the goal as it can. The
    /// middle joint keeps pointing the way it does, and so must be a little bent.
    void Reach(Pose& model, BoneIndex root, Vector3 goal) const;

    std::vector<Bone> bones;
};

} // namespace Velmora
