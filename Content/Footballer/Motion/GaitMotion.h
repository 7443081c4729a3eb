#pragma once

#include "Content/Footballer/Motion/Posture.h"
#include "Platform/Animation/Locomotion.h"
#include "Platform/Core/DataNode.h"

namespace Velmora::Content {

/// A way of walking or running, worked out from its measurements so that a planted foot moves at the ground's speed.
/// A cycle starts with the right foot under the body.
class GaitMotion {
public:
    void Read(const DataNode& data);
    Locomotion::Gait Bake() const;

private:
    /// A foot as seen from the side.
    struct Step {
        float ahead = 0;
        float height = 0;
        float pitch = 0;
    };

    Posture At(float phase, float heading) const;
    Step StepAt(float phase) const;
    Step Planted(float progress) const;
    Posture::Arm ArmAt(float swing) const;

    float speed = 0;     ///< m/s
    float cycle = 0;     ///< Seconds for two steps.
    float stance = 0;    ///< The share of the cycle for which a foot is down.
    float reach = 0;     ///< How far ahead of the hips it lands.
    float track = 0;     ///< How far from the centre line.
    float hipHeight = 0; ///< The mean.
    float bounce = 0;    ///< Added over the planted foot: a walker rises there and a runner sinks.
    float sway = 0;
    float lean = 0;
    float twist = 0;
    float armSwing = 0;
    float armBias = 0;
    float armOut = 0;
    float elbow = 0;
    float elbowSwing = 0;
    AnimationCurve plantedPitch;
    /// Through the air, from 0 to 1. In the file: rows of progress, ahead, height and pitch.
    AnimationCurve swingAhead;
    AnimationCurve swingHeight;
    AnimationCurve swingPitch;
};

} // namespace Velmora::Content
