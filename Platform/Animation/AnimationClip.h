#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Animation/Skeleton.h"

namespace Velmora {

/// A motion as evenly spaced frames. It is kept in both spaces, so that one bone can be read without its parents.
class AnimationClip {
public:
    struct Event {
        float time = 0;
        std::string name;
    };

    /// Answers the local pose at a time.
    using Motion = std::function<Pose(float)>;

    /// A length of 0 makes a still pose.
    AnimationClip(const Skeleton& skeleton, float length, const Motion& motion);

    float Length() const { return length; }

    /// Progress runs from 0 to 1.
    BonePose Sample(PoseSpace space, BoneIndex bone, float progress) const {
        const float frame = progress * static_cast<float>(frameCount - 1);
        const int before = std::min(static_cast<int>(frame), frameCount - 2);
        const BonePose* track = &(space == PoseSpace::Local ? local : model)[bone * frameCount];
        return Blend(track[before], track[before + 1], frame - static_cast<float>(before));
    }

    bool loops = false;
    std::vector<Event> events; ///< For clips that do not loop.

private:
    float length;
    int frameCount;
    std::vector<BonePose> local; ///< All the frames of one bone, then of the next.
    std::vector<BonePose> model;
};

} // namespace Velmora
