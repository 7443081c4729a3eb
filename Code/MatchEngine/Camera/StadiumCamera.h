#pragma once

#include "Code/MatchEngine/Camera/MatchCamera.h"

namespace Velmora::MatchEngine::Cameras {

/// A camera in the stands that slides, pans and tilts within limits, and zooms in on the far side.
/// Each limit's curve says, along the range, how much of the way from its middle the camera really goes.
class StadiumCamera final : public MatchCamera {
public:
    struct Clamped {
        float result = 0;
        float t = 0; ///< Where the value lay in the range, 0..1.
    };

    float ZPositionOffset = -30;
    float YPositionOffset = 20;

    float MinXRotation = 22.5F;
    float MaxXRotation = 62.5F;
    AnimationCurve XRotationCurve;
    float MinYRotation = 22.5F;
    float MaxYRotation = 62.5F;
    AnimationCurve YRotationCurve;
    float MinXPosition = 22.5F;
    float MaxXPosition = 62.5F;
    AnimationCurve XPositionCurve;

    float MinZPositionForZoom = 0;
    float MaxZPositionForZoom = 30;
    AnimationCurve ZZoomCurve;
    float ZZoomMultiplier = 10; ///< The field of view is divided by 1 + this × the target's z.

    float MaxZPositionForPositionOffset = 30;
    AnimationCurve PositionOffsetCurve; ///< By the target's z: how much of the offset below is added.
    Vector3 PositionOffsetMultiplier;

    float ZoomMultiplier = 10; ///< Degrees of view.
    AnimationCurve ZoomCurve;  ///< By the target's place in the x range: factor on the view.

    CameraPose Behave(float, Vector3 targetPosition) override { return CalculateCameraTransform(targetPosition); }
    CameraPose CalculateCameraTransform(Vector3 target);

    static Clamped ClampWithCurve(float value, float min, float max, const AnimationCurve& curve);
    /// An angle of 0..360 as -180..180.
    static float NormalizeAngle(float angle);

    void Read(const DataNode& data);

private:
    Quaternion RotationToward(Vector3 direction);

    float rotationLerp = 0; ///< Degrees of extra downward tilt, allowed while the ball is on the near side.
};

} // namespace Velmora::MatchEngine::Cameras
