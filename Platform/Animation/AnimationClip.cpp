/*
 * Samples a motion function into evenly spaced frames, keeping each pose both relative to the
 * parent bones and in model space.
 */
#include "Platform/Animation/AnimationClip.h"

namespace Velmora {

namespace {

constexpr float FramesPerSecond = 50;
/// Long clips are slow ones.
constexpr int MostFrames = 200;

} // namespace

// The extra frame puts one at each end: 1 second gives 51, and from 3.98 seconds on the count
// stays at 200.
AnimationClip::AnimationClip(const Skeleton& skeleton, float length, const Motion& motion)
    : length(length), frameCount(std::clamp(RoundToInt(length * FramesPerSecond) + 1, 2, MostFrames)),
      local(skeleton.bones.size() * frameCount), model(local.size()) {
    for (int frame = 0; frame < frameCount; ++frame) {
        const Pose localPose = motion(length * static_cast<float>(frame) / static_cast<float>(frameCount - 1));
        const Pose modelPose = skeleton.ToModel(localPose);
        for (int bone = 0; bone < skeleton.BoneCount(); ++bone) {
            // All frames of one bone lie together: with 51 frames, bone 2 at frame 3 is entry 105.
            local[bone * frameCount + frame] = localPose[bone];
            model[bone * frameCount + frame] = modelPose[bone];
        }
    }
}

} // namespace Velmora
