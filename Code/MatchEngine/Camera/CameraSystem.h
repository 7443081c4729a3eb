#pragma once

#include <optional>

#include "Code/MatchEngine/Camera/MatchCamera.h"
#include "Code/Utilities/SceneObjectSingleton.h"
#include "Code/Utilities/SerializableAssetCollection.h"

namespace Velmora {
class Camera;
}

namespace Velmora::MatchEngine::Cameras {

/// Moves the camera on its object toward the pose that the chosen MatchCamera asks for.
class CameraSystem final : public SceneObjectSingleton<CameraSystem> {
public:
    Ref<Camera> camera;
    SerializableAssetCollection<std::string, MatchCamera> matchCameras;
    Ref<SceneObject> target;
    /// When set, it is followed in place of the target.
    std::optional<Vector3> TargetPosition;
    float ZoomMultiplier = 0; ///< The field of view is divided by 1 + this.

    // The camera catches up faster the farther it has to go.
    float positionDifferencePower = 0.25F;
    float rotationDifferencePower = 0.25F;
    float CameraPositionSpeed = 4;
    float CameraRotationSpeed = 20;
    float CameraZoomSpeed = 4;
    float transitionSpeed = 0.5F;

    MatchCamera* CurrentCamera() const { return currentCamera.get(); }
    const std::string& CurrentCameraType() const { return currentCameraType; }

    /// Cuts to the camera of that name once it has loaded. An unknown name leaves the camera standing.
    Task<> SwitchCamera(std::string name);
    void SetTarget(SceneObject* newTarget);
    /// Cuts to the ball.
    void FocusToBall();
    void ActiveCameraChanged() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void AdvanceTransition(float deltaTime);
    void JumpTo(const CameraPose& pose);
    void Follow(const CameraPose& pose, float deltaTime);

    std::shared_ptr<MatchCamera> currentCamera;
    std::string currentCameraType;
    bool isInTransition = false;
    float transitionValue = 1;
    bool instantTransitionInNextFrame = false;
};

} // namespace Velmora::MatchEngine::Cameras

namespace Velmora {
using MatchEngine::Cameras::CameraSystem;
} // namespace Velmora
