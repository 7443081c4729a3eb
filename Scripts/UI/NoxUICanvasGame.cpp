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
    indexCamera = (indexCamera + 1) % static_cast<int>(cameraTypes.size());
    changeCamera();
}

void NoxUICanvasGame::pauseGame() {
    NoxUICanvasPause::Open();
}

void NoxUICanvasGame::CustomUpdate() {
    if (Devices::EventsThisFrame().empty() || FocusScope::Foremost() || MatchEngine::MatchPause::IsPaused())
        return;
    if (Devices::WasPressedThisFrame(Control::C) || Devices::WasPressedThisFrame(Control::RightShoulder))
        nextCamera();
    if (Devices::WasPressedThisFrame(Control::Select))
        pauseGame();
}

} // namespace Velmora
