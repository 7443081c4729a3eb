/*
 * Moves the scene camera toward the pose that the chosen MatchCamera asks for, once each late
 * frame. SwitchCamera and FocusToBall request a cut through instantTransitionInNextFrame, and the
 * next frame that gets a pose carries it out; other frames ease toward the pose. Nothing moves
 * until there is both a target and a loaded camera.
 */
#include "Code/MatchEngine/Camera/CameraSystem.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Platform/Core/Time.h"
#include "Platform/Rendering/Camera.h"

namespace Velmora::MatchEngine::Cameras {

namespace {

constexpr const char* FirstCamera = "Stadium";
constexpr float SameRotationDot = 0.999999F;

float DegreesBetween(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot of
    // 0.7071 comes out as 90 degrees.
    const float dot = std::abs(glm::dot(a, b));
    // Rounding can lift the dot of equal rotations just above 1, where acos has no result.
    return dot > SameRotationDot ? 0 : 2 * std::acos(dot) * RadiansToDegrees;
}

Quaternion Blend(Quaternion from, Quaternion to, float factor) {
    // Flipping the sign makes the blend take the shorter way round.
    const Quaternion nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(glm::lerp(from, nearer, Clamp01(factor)));
}

} // namespace

Task<> CameraSystem::SwitchCamera(std::string name) {
    Log::Info("[CameraSystem] Switch Camera: {}", name);
    // The fields change only after the load, so the old camera goes on filming meanwhile.
    std::shared_ptr<MatchCamera> loaded = co_await matchCameras.FindAsync(name).For(this);
    currentCamera = std::move(loaded);
    currentCameraType = std::move(name);
    isInTransition = false;
    instantTransitionInNextFrame = true;
    ActiveCameraChanged();
}

void CameraSystem::SetTarget(SceneObject* newTarget) {
    Log::Info("[SetTarget] {}", newTarget ? std::string_view(newTarget->name) : "");
    target = newTarget;
    ActiveCameraChanged();
}

void CameraSystem::FocusToBall() {
    SetTarget(&Ball::Current()->Object());
    // A position left set here would still be followed in place of the ball.
    TargetPosition.reset();
    instantTransitionInNextFrame = true;
    isInTransition = false;
}

void CameraSystem::ActiveCameraChanged() const {
    if (target)
        EventManager::Trigger(MatchCameraActiveEvent{});
    else
        EventManager::Trigger<MatchCameraActiveEvent>(nullptr);
}

void CameraSystem::OnCreate() {
    camera = Object().Get<Camera>();
}

void CameraSystem::OnStart() {
    SwitchCamera(FirstCamera);
}

/// Late, so that it follows the ball where it is drawn. The step is fixed: the camera settles during a pause too.
void CameraSystem::OnLateFrame() {
    if (!target)
        return;
    AdvanceTransition(Time::PhysicsStep);
    if (!currentCamera)
        return;

    CameraPose pose = currentCamera->Behave(Time::PhysicsStep, TargetPosition.value_or(target->Position()));
    // A multiplier of 0 leaves the angle alone, and 1 turns 60 degrees into 30.
    pose.fieldOfView /= ZoomMultiplier + 1;
    // Reads and clears the request in one go. Being past the early returns, it is not used up
    // while the camera is still loading.
    if (std::exchange(instantTransitionInNextFrame, false))
        JumpTo(pose);
    else
        Follow(pose, Time::PhysicsStep);
}

void CameraSystem::AdvanceTransition(float deltaTime) {
    transitionValue = isInTransition ? std::min(transitionValue + deltaTime * transitionSpeed, 1.0F) : 1;
    isInTransition = transitionValue < 1;
}

void CameraSystem::JumpTo(const CameraPose& pose) {
    Object().SetPosition(pose.position);
    Object().SetRotation(pose.rotation);
    camera->fieldOfView = pose.fieldOfView;
}

void CameraSystem::Follow(const CameraPose& pose, float deltaTime) {
    const Vector3 position = Object().Position();
    const Quaternion rotation = Object().Rotation();
    const float step = transitionValue * deltaTime;
    // With the default settings and a step of 0.02, a gap of 9 m closes by 0.2 in one frame. The
    // added 1 keeps the camera moving when the gap is nearly closed.
    const float move = positionDifferencePower * (Distance(pose.position, position) + 1) * step * CameraPositionSpeed;
    const float turn =
        rotationDifferencePower * (DegreesBetween(rotation, pose.rotation) + 1) * step * CameraRotationSpeed;
    // The field of view eases at its own rate, independent of the gap and of the transition: 0.08
    // of the difference for a step of 0.02 at the default speed.
    JumpTo({Lerp(position, pose.position, move), Blend(rotation, pose.rotation, turn),
            Lerp(camera->fieldOfView, pose.fieldOfView, deltaTime * CameraZoomSpeed)});
}

} // namespace Velmora::MatchEngine::Cameras
