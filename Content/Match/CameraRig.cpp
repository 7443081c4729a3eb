/*
 * Sets up the match camera, the interface camera and the snapshot overlay used in camera
 * transitions, and makes the match cameras loadable by path. The camera system gets names paired
 * with paths, and RegisterMatchCameras connects the same folder to ReadCamera, so the registration
 * has to precede the first load.
 */
#include "Content/Match/CameraRig.h"

#include "Code/CameraTransition/CameraTransition.h"
#include "Code/Graphics/Cameras/MainCamera.h"
#include "Code/Graphics/Cameras/UICamera.h"
#include "Code/Graphics/Cameras/UICanvas.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/Camera/StadiumCamera.h"
#include "Code/MatchEngine/Camera/TeleCamera.h"
#include "Content/Interface/Kit.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Widgets/RawImage.h"

namespace Velmora::Content {

using namespace MatchEngine::Cameras;

namespace {

const std::string CameraFolder = "Cameras/";
// Each name is also the last part of a resource path, such as "Cameras/Tele", so a new entry needs
// data under the same name.
constexpr const char* CameraNames[] = {"Broadcast", "Stadium", "Tele", "StadiumHigh", "Corner"};
constexpr float NearClip = 2;
constexpr float TransitionSeconds = 0.45F;

// The "type" entry in the data picks the class to read, and it must equal the class's type name. A
// new kind of camera needs its own branch here, or loading it ends in the failure below.
std::shared_ptr<MatchCamera> ReadCamera(const std::string& name) {
    const DataNode data = Resources::ReadData(CameraFolder + name);
    const auto type = data["type"].As<std::string>();
    if (type == TypeName<StadiumCamera>())
        return std::make_shared<StadiumCamera>(data.As<StadiumCamera>());
    if (type == TypeName<TeleCamera>())
        return std::make_shared<TeleCamera>(data.As<TeleCamera>());
    data["type"].Fail("is not a kind of camera");
}

/// It sees nothing until a match gives it something to see.
void BuildMatchCamera(SceneObject& object) {
    object.tag = Camera::MainTag;
    auto& camera = object.Add<Camera>();
    camera.cullingMask = 0;
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Theme::Night;
    camera.nearClip = NearClip;
    object.Add<MainCamera>();
    object.Add<AudioListener>();

    auto& system = object.Add<CameraSystem>();
    for (const char* name : CameraNames)
        system.matchCameras.Entries.push_back({name, CameraFolder + name});
}

/// Canvases are laid over the picture, so this one has nothing to draw.
void BuildInterfaceCamera(SceneObject& object) {
    auto& camera = object.Add<Camera>();
    camera.orthographic = true;
    camera.cullingMask = 0;
    // Clearing nothing leaves the match picture in place beneath this camera, which has a depth of
    // 1.
    camera.clearMode = ClearMode::Nothing;
    camera.depth = 1;
    object.Add<UICamera>();
}

// The canvas has order -10, below the HUD at 0, so the snapshot covers the match picture while the
// HUD stays readable. Alpha starts at 0 because there is no snapshot yet.
void BuildTransition(SceneObject& object) {
    Ui::Screen(object, Theme::Order::Transition);
    object.Add<UICanvas>();

    auto& transition = object.Add<CameraTransition>();
    transition.canvasGroup = object.Add<CanvasGroup>();
    transition.canvasGroup->alpha = 0;
    transition.rawImage = object.AddChild("Snapshot").Add<RawImage>();
    transition.fadeOutCurve = AnimationCurve::EaseInOut();
    // A fade of 0.45 seconds gives a speed of about 2.2 per second.
    transition.fadeOutSpeed = 1 / TransitionSeconds;
}

} // namespace

void AddCameraRig(SceneObject& parent) {
    SceneObject::Build("Main camera", &parent, BuildMatchCamera);
    SceneObject::Build("Interface camera", &parent, BuildInterfaceCamera);
    SceneObject::Build("Camera transition", &parent, BuildTransition);
}

void RegisterMatchCameras() {
    Resources::RegisterFamily<MatchCamera>(CameraFolder, ReadCamera);
}

} // namespace Velmora::Content
