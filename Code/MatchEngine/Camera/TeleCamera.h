#pragma once

#include "Code/MatchEngine/Camera/MatchCamera.h"

namespace Velmora::MatchEngine::Cameras {

/// A camera that slides along the touchline, level with the ball, and only tilts.
class TeleCamera final : public MatchCamera {
public:
    float ZPositionOffset = -30;
    float YPositionOffset = 20;
    float Zoom = 30; ///< Degrees of view.
    float DefaultCameraXRotation = 15;
    float CameraXRotationTargetPower = 0.5F; ///< How far it tilts from its default toward the target, 0..1.

    CameraPose Behave(float, Vector3 targetPosition) override { return CalculateCameraTransform(targetPosition); }
    CameraPose CalculateCameraTransform(Vector3 target) const;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine::Cameras
