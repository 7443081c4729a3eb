/*
 * Runs the pause panel with its quality and camera selectors. Choices made in the selectors are
 * applied and stored at once, and each appearance reads back what is in force, without applying it
 * again. Opening the panel gives input to the UI; closing it returns input to the match and ends a
 * pause that still holds. Leaving unloads the match and then calls up the main menu.
 */
#include "Code/MatchEngine/UI/MatchPausePanel.h"

#include "Code/GameInput.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Platform/Core/Time.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Rendering/ShaderValues.h"
#include "Platform/Services/StoredSettings.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::MatchEngine::UI {

using namespace Velmora::UI::Events;

namespace {

/// Where the shell's configuration screen keeps the quality. The panel writes it too, so it is never the older choice.
constexpr std::string_view ShellQualityKey = EnumName(Nox_STATICS::SETTINGS_KEYS::GRAPHICS_QUALITY);

constexpr int FewestGrassLayers = 2;
constexpr int GrassLayersPerLevel = 4;

int QualityLevelCount() {
    return static_cast<int>(Quality::Levels().size());
}

} // namespace

void MatchPausePanel::OnCreate() {
    qualitySelector->Max = QualityLevelCount();
    matchCameraSelector->Max = cameraTypes.size();
    matchCameraSelector->OnSelectionUpdate.Add(this, [this](int index) { SetCamera(index); });
    qualitySelector->OnSelectionUpdate.Add(this, [this](int level) { SetQuality(level); });

    // The limits and handlers are set up before this, so that the stored choices are selected
    // within range and passed on to SetQuality and SetCamera.
    qualitySelector->SetSelected(LastChosenQuality());
    matchCameraSelector->SetSelected(StoredSettings::GetInt(SETTING_CAMERA, DEFAULT_CAMERA));
}

// The shell's key wins over the panel's own, and with neither stored the level already in force is
// kept.
int MatchPausePanel::LastChosenQuality() {
    if (StoredSettings::HasKey(ShellQualityKey))
        return StoredSettings::GetIndex(ShellQualityKey, QualityLevelCount(), Quality::DefaultLevel);
    if (StoredSettings::HasKey(SETTING_QUALITY))
        return StoredSettings::GetInt(SETTING_QUALITY, DEFAULT_QUALIY);
    return Quality::Level();
}

void MatchPausePanel::SetQuality(int level) {
    Quality::SetLevel(level);
    // Read after SetLevel, so that the name belongs to the new level.
    qualityText->SetText(std::string(Quality::Current().name));
    StoredSettings::SetInt(SETTING_QUALITY, level);
    StoredSettings::SetInt(ShellQualityKey, level);
    // Level 0 gives 2 layers, level 1 gives 6 and level 3 gives 14.
    ShaderGlobals().SetFloat("_SHADER_LAYER_COUNT",
                             static_cast<float>(level * GrassLayersPerLevel + FewestGrassLayers));
}

Task<> MatchPausePanel::SetCamera(int index) {
    const std::string name = cameraTypes.at(index);
    co_await CameraSystem::Current()->SwitchCamera(name).For(this);
    // The label and the stored index wait for the switch, so neither runs ahead of the camera in
    // use.
    cameraText->SetText(name);
    StoredSettings::SetInt(SETTING_CAMERA, index);
}

void MatchPausePanel::OnEventCalled(const MatchPauseEvent* eventObject) {
    if (!eventObject)
        return Disappear();
    GameInput::SwitchToUI();
    Appear();
}

void MatchPausePanel::OnAppearing() {
    Panel::OnAppearing();
    ShowWhatIsInForce();
}

// The shell's screens change the quality and the camera too.
void MatchPausePanel::ShowWhatIsInForce() {
    // Set silently, since a normal selection would apply and store the value again.
    qualitySelector->SetSelectedSilent(Quality::Level());
    qualityText->SetText(std::string(Quality::Current().name));

    const auto camera = std::ranges::find(cameraTypes, CameraSystem::Current()->CurrentCameraType());
    // A camera that is not on the list leaves the selector and its label as they were.
    if (camera == cameraTypes.end())
        return;
    matchCameraSelector->SetSelectedSilent(static_cast<int>(camera - cameraTypes.begin()));
    cameraText->SetText(*camera);
}

void MatchPausePanel::OnDisappearing() {
    Panel::OnDisappearing();
    GameInput::SwitchToMatchEngine();
    // Pause toggles, and it may be the end of the pause that is closing the panel.
    if (MatchPause::IsPaused())
        MatchPause::Pause();
}

void MatchPausePanel::OnDisable() {
    EventPanel::OnDisable();
    // Without the panel, nothing could end the pause.
    MatchPause::SetIsPaused(false);
}

Task<> MatchPausePanel::LeaveMatch() {
    EventManager::Trigger(LoadingEvent{});
    Time::SetScale(1);
    // With no match loaded, only the unloading is skipped and the menu still opens.
    if (MatchEngineLoader::Current())
        co_await MatchEngineLoader::Current()->UnloadMatch();
    EventManager::Trigger(CloseAllPanelsEvent{});
    EventManager::Trigger(MainMenuEvent{});
}

} // namespace Velmora::MatchEngine::UI
