/*
 * Runs the in-match bar. changeCamera hands the type at indexCamera to the camera system, shows
 * its name and stores the index. CustomUpdate first picks up a camera type changed elsewhere, then
 * reads the controls, unless there was no input event, a focus scope is in front or the match is
 * paused.
 */
#include "Scripts/UI/NoxUICanvasGame.h"

#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Platform/Input/Devices.h"
#include "Platform/Services/StoredSettings.h"
#include "Platform/Widgets/FocusScope.h"
#include "Scripts/Nox_STATICS.h"
#include "Scripts/UI/NoxUICanvasPause.h"

namespace Velmora {

void NoxUICanvasGame::OnStart() {
    seenCameraType = CameraSystem::Current()->CurrentCameraType();
    indexCamera = 0;
    changeCamera();
}

void NoxUICanvasGame::changeCamera() {
    const std::string& type = cameraTypes.at(indexCamera);
    CameraSystem::Current()->SwitchCamera(type);
    Nox_STATICS::updateLocalization(cameraName, type);
    StoredSettings::SetInt("CAMERA_SELECTED", indexCamera);
}

void NoxUICanvasGame::nextCamera() {
    // Wraps round: with four types, index 3 goes to (3 + 1) % 4 = 0.
    indexCamera = (indexCamera + 1) % static_cast<int>(cameraTypes.size());
    changeCamera();
}

void NoxUICanvasGame::pauseGame() {
    NoxUICanvasPause::Open();
}

// The pad's pause panel changes the camera too.
void NoxUICanvasGame::FollowCameraSystem() {
    const std::string& type = CameraSystem::Current()->CurrentCameraType();
    if (type == seenCameraType)
        return;
    seenCameraType = type;
    // A type outside the list leaves the index and the label as they were, so the next switch goes
    // on from the last listed camera.
    if (const auto found = std::ranges::find(cameraTypes, type); found != cameraTypes.end()) {
        indexCamera = static_cast<int>(found - cameraTypes.begin());
        Nox_STATICS::updateLocalization(cameraName, type);
    }
}

void NoxUICanvasGame::CustomUpdate() {
    FollowCameraSystem();
    if (Devices::EventsThisFrame().empty() || FocusScope::Foremost() || MatchEngine::MatchPause::IsPaused())
        return;
    if (Devices::WasPressedThisFrame(Control::C) || Devices::WasPressedThisFrame(Control::RightShoulder))
        nextCamera();
    if (Devices::WasPressedThisFrame(Control::Select))
        pauseGame();
}

} // namespace Velmora
