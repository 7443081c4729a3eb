/*
 * Places the match camera at the target's x with fixed height and depth, and turns only its pitch.
 * Behave hands its target straight to the calculation, which keeps no state between calls.
 */
#include "Code/MatchEngine/Camera/TeleCamera.h"

namespace Velmora::MatchEngine::Cameras {

CameraPose TeleCamera::CalculateCameraTransform(Vector3 target) const {
    const Vector3 position{target.x, YPositionOffset, ZPositionOffset};
    // The camera shares the target's x, so only pitch matters here. A target at height 0 and z 0
    // lies 20 down and 30 ahead: about 33.7 degrees.
    const float pitch = EulerAngles(LookRotation(target - position)).x;
    // With the power at 0.5, a pitch of 33.7 and the default 15 blend to about 24.3 degrees.
    return {position, Slerp(Euler(DefaultCameraXRotation, 0, 0), Euler(pitch, 0, 0), CameraXRotationTargetPower), Zoom};
}

void TeleCamera::Read(const DataNode& data) {
    data.Require("cameraName", cameraName);
    data.Override("ZPositionOffset", ZPositionOffset);
    data.Override("YPositionOffset", YPositionOffset);
    data.Override("Zoom", Zoom);
    data.Override("DefaultCameraXRotation", DefaultCameraXRotation);
    data.Override("CameraXRotationTargetPower", CameraXRotationTargetPower);
}

} // namespace Velmora::MatchEngine::Cameras
