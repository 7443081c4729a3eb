#pragma once

#include "Content/Footballer/Motion/FootballerSkeleton.h"

namespace Velmora::Content {

/// A footballer's pose as an animator would describe it: where the hips, feet and ball are, and how the rest is bent.
/// Angles are pitch (forward and down), yaw (to his right) and roll (to his left). It starts as an easy stance.
struct Posture {
    struct Foot {
        Vector3 ankle;
        Vector3 angles; ///< In the model. The knee bends the way the foot points.
    };

    struct Arm {
        float forward = 0; ///< From hanging down; 180 is overhead.
        float out = 11;
        float elbow = 25;
        float inward = 15; ///< Turns the bent forearm across the body.
    };

    Vector3 hips{0, 0.925F, 0};
    Vector3 pelvis{3, 0, 0};
    Vector3 torso{1, 0, 0}; ///< From the pelvis.
    Vector3 head{-2, 0, 0}; ///< From the chest.
    Foot leftFoot{{-0.135F, AnkleHeight, 0.01F}, {0, -9, 0}};
    Foot rightFoot{{0.135F, AnkleHeight, -0.01F}, {0, 9, 0}};
    Arm leftArm;
    Arm rightArm;
    Vector3 ball = CarriedBall;
    Vector3 ballLift; ///< Moves the ball that is at his feet.
    float grip = 0;   ///< 1 puts both hands on the ball.
    float turn = 0;   ///< A yaw of the whole figure.

    Posture Mirrored() const;
    Pose ToLocalPose() const;
};

/// How far a pitched foot's ankle lies from that of a flat one, as it rolls on its heel or on its ball.
Vector3 AnkleRoll(float pitch);

} // namespace Velmora::Content
