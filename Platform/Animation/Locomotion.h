#pragma once

#include <memory>
#include <vector>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Core/FixedVector.h"

namespace Velmora {

/// Standing and stepping in any direction at any speed: looping clips that all put a foot down at the same progress.
struct Locomotion {
    struct Gait {
        float speed = 0;                     ///< m/s at which its feet hold the ground.
        std::vector<AnimationClip> headings; ///< Evenly spaced clockwise from straight ahead; of equal length.
    };

    /// The parameters that steer it: the direction of travel in the model, which is zero when standing, and m/s.
    /// They lag behind a turn, so they only say whether he steps and how fast he may; the feet follow the ground that
    /// the figure really covers.
    int sidewaysParameter = 0;
    int forwardParameter = 0;
    int speedParameter = 0;
    /// The length of that direction from which the whole speed counts.
    float fullIntent = 1;

    std::shared_ptr<const AnimationClip> idle;
    std::vector<Gait> gaits; ///< Slowest first.
};

/// One figure's place in a Locomotion.
class Stride {
public:
    /// `offset`, 0..1, keeps figures from marching in step.
    explicit Stride(float offset = 0) : phase(offset), idlePhase(offset) {}

    /// The velocity is in the model: x sideways, y forward.
    void Advance(const Locomotion& locomotion, Vector2 velocity, float deltaTime);
    BonePose Sample(PoseSpace space, BoneIndex bone) const;

private:
    struct Share {
        const AnimationClip* clip = nullptr;
        float progress = 0;
        float blend = 0; ///< Over the shares before it.
    };

    void Add(const AnimationClip& clip, float progress, float weight);
    void Add(const Locomotion::Gait& gait, float heading, float weight);

    float phase;
    float idlePhase;
    float totalWeight = 0;
    FixedVector<Share, 4> shares;
};

} // namespace Velmora
