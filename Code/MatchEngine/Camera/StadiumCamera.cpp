/*
 * Works out a camera pose that slides along the pitch with its target and turns toward it within
 * set limits. CalculateCameraTransform places the camera first, then has RotationToward aim from
 * that place, and derives the field of view from where the target is. ClampWithCurve does the
 * limiting for both position and angles. The rotation keeps state in rotationLerp, so a pose
 * depends on the earlier calls as well as on the target.
 */
#include "Code/MatchEngine/Camera/StadiumCamera.h"

#include <numeric>

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Platform/Core/Time.h"

namespace Velmora::MatchEngine::Cameras {

namespace {

constexpr float NearSideTilt = 30;     ///< Degrees, with the ball on the near touchline.
constexpr float NearSideDepth = 15;    ///< Metres from that line at which none of it is left.
constexpr float NearSideTiltSpeed = 2; ///< Degrees a second.

float BallZ() {
    const MatchManager* match = MatchManager::Current();
    // Without a match or a ball this gives 0, which counts as the near touchline.
    return match && match->ball ? match->ball->Position().z : 0;
}

} // namespace

CameraPose StadiumCamera::CalculateCameraTransform(Vector3 target) {
    const Clamped x = ClampWithCurve(target.x, MinXPosition, MaxXPosition, XPositionCurve);
    const float depth = ClampWithCurve(target.z, MinZPositionForZoom, MaxZPositionForZoom, ZZoomCurve).result;
    const float offset = PositionOffsetCurve.Evaluate(target.z / MaxZPositionForPositionOffset);
    const Vector3 position = Vector3(x.result, YPositionOffset, ZPositionOffset) + PositionOffsetMultiplier * offset;
    // The depth narrows the view when its multiplier is positive: a product of 0.5 divides 45
    // degrees down to 30.
    const float fieldOfView = ZoomCurve.Evaluate(x.t) * ZoomMultiplier / (ZZoomMultiplier * depth + 1);
    // Aims from the limited and offset position, so turning makes up for the distance the camera
    // may not travel.
    return {position, RotationToward(target - position), fieldOfView};
}

Quaternion StadiumCamera::RotationToward(Vector3 direction) {
    // Depends on the ball even if the camera follows something else: 30 degrees at z = 0 and 15 at
    // z = 7.5.
    const float extraTilt = Lerp(NearSideTilt, 0, BallZ() / NearSideDepth);
    // At 2 degrees a second the full tilt takes 15 s to build up, so the pitch limit does not jump
    // when the ball crosses the pitch quickly.
    rotationLerp = MoveTowards(rotationLerp, extraTilt, NearSideTiltSpeed * Time::Delta());

    const Vector3 look = EulerAngles(LookRotation(direction));
    // The tilt raises only the upper limit and is not added to the angle itself. The angle is
    // normalised first, since 350 would otherwise be clamped to the maximum instead of being read
    // as -10.
    const Clamped pitch =
        ClampWithCurve(NormalizeAngle(look.x), MinXRotation, MaxXRotation + rotationLerp, XRotationCurve);
    const Clamped yaw = ClampWithCurve(NormalizeAngle(look.y), MinYRotation, MaxYRotation, YRotationCurve);
    return Euler(pitch.result, yaw.result, 0);
}

StadiumCamera::Clamped StadiumCamera::ClampWithCurve(float value, float min, float max, const AnimationCurve& curve) {
    const float t = InverseLerp(min, max, value);
    // The curve weighs the clamped value against the middle of the range. For 80 in 0 to 100, t is
    // 0.8; a curve value of 0.5 there gives 65, halfway from 50 to 80.
    return {Lerp(std::midpoint(min, max), Clamp(value, min, max), curve.Evaluate(t)), t};
}

float StadiumCamera::NormalizeAngle(float angle) {
    const float turn = std::fmod(angle, 360.0F);
    // Turns 350 into -10 and leaves 180 as it is.
    return turn > 180 ? turn - 360 : turn;
}

// Fills the limits and curves that the pose is computed from, so it belongs before the first pose.
void StadiumCamera::Read(const DataNode& data) {
    data.Require("cameraName", cameraName);
    data.Override("ZPositionOffset", ZPositionOffset);
    data.Override("YPositionOffset", YPositionOffset);
    data.Override("MinXRotation", MinXRotation);
    data.Override("MaxXRotation", MaxXRotation);
    data.Require("XRotationCurve", XRotationCurve);
    data.Override("MinYRotation", MinYRotation);
    data.Override("MaxYRotation", MaxYRotation);
    data.Require("YRotationCurve", YRotationCurve);
    data.Override("MinXPosition", MinXPosition);
    data.Override("MaxXPosition", MaxXPosition);
    data.Require("XPositionCurve", XPositionCurve);
    data.Override("MinZPositionForZoom", MinZPositionForZoom);
    data.Override("MaxZPositionForZoom", MaxZPositionForZoom);
    data.Require("ZZoomCurve", ZZoomCurve);
    data.Override("ZZoomMultiplier", ZZoomMultiplier);
    data.Override("MaxZPositionForPositionOffset", MaxZPositionForPositionOffset);
    data.Require("PositionOffsetCurve", PositionOffsetCurve);
    data.Override("PositionOffsetMultiplier", PositionOffsetMultiplier);
    data.Override("ZoomMultiplier", ZoomMultiplier);
    data.Require("ZoomCurve", ZoomCurve);
}

} // namespace Velmora::MatchEngine::Cameras
