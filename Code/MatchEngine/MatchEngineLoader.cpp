/*
 * Takes the program from the menus into a match and back. CreateMatch swaps the interface sets and
 * announces the match; StartMatchEngine then unloads a match that is still loaded and runs
 * LoadMatch. UnloadMatch and a failed start both end in ReturnToMenus, which takes down the
 * graphics, the match and its interface and clears m_isLoaded.
 */
#include "Code/MatchEngine/MatchEngineLoader.h"

#include "Code/GameInput.h"
#include "Code/Graphics/Cameras/MainCamera.h"
#include "Code/Graphics/TimeOfDay/TimeOfDaySystem.h"
#include "Code/MatchEngine/Graphics/GraphicsModes/GraphicLoaders.h"
#include "Code/MatchEngine/MatchDetails.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/UI/Events/UIEvents.h"
#include "Code/UI/GamepadInput/SnapManager.h"
#include "Code/UI/UILoader.h"
#include "Platform/Rendering/Camera.h"

namespace Velmora::MatchEngine {

using namespace Velmora::UI::Events;
using Graphics::GraphicsModes::GraphicLoaders;
using Velmora::Graphics::StadiumType;
using Velmora::Graphics::Cameras::MainCamera;
using Velmora::Graphics::TimeOfDay::TimeOfDaySystem;
using Velmora::UI::GamepadInput::SnapManager;

Task<> MatchEngineLoader::CreateMatch(MatchCreateRequest request) {
    EventManager::Trigger(CloseAllPanelsEvent{});
    SnapManager::Clear();
    // The match set is loaded before the menu set goes, and the event follows both, so its
    // listeners run with the match interface in place.
    co_await UILoader::Current()->MatchUILoader.Load();
    UILoader::Current()->GeneralUILoader.Unload();
    EventManager::Trigger(UpcomingMatchEvent(request));
}

Task<> MatchEngineLoader::StartMatchEngine(UpcomingMatchEvent matchEvent, bool homeKit, bool awayKit) {
    if (m_isLoading)
        co_return;
    // Set before the first co_await, so that a second call made while this one is suspended
    // returns at once.
    m_isLoading = true;
    if (m_isLoaded)
        co_await UnloadMatch().For(this);

    try {
        co_await LoadMatch(std::make_shared<MatchDetails>(matchEvent, homeKit, awayKit)).For(this);
        m_isLoaded = true;
        Log::Info("Done...");
    } catch (const std::exception& failure) {
        Log::Error("[MatchEngineLoader] The match could not be started. {}", failure.what());
    }

    // A coroutine cannot co_await inside a catch handler, so the handler only logs, and the flag,
    // still false, sends a failed start to its clean-up here.
    if (!m_isLoaded)
        co_await AbandonStart().For(this);
    m_isLoading = false;
    EventManager::Trigger<BigLoadingEvent>(nullptr);
}

Task<> MatchEngineLoader::LoadMatch(std::shared_ptr<MatchDetails> details) {
    EventManager::Trigger(MatchKitsEvent(details->HomeKit(), details->AwayKit()));
    EventManager::Trigger(CloseAllPanelsEvent{});
    EventManager::Trigger(BigLoadingEvent{});

    GraphicLoaders& graphics = *GraphicLoaders::Current();
    co_await graphics.stadiumLoader.LoadStadium(StadiumType::SmallStadium).For(this);
    // This brings in the object that carries the MatchManager, so it has to finish before
    // MatchManager::CreateMatch, which uses the current instance without a check.
    co_await loader.Load();
    if (TimeOfDaySystem::Current())
        co_await TimeOfDaySystem::Current()->LoadTemplate(details->matchEvent.details.dayTime);

    Camera& camera = *MainCamera::Current()->Camera;
    camera.cullingMask = graphics.renderLayer;
    camera.clearMode = ClearMode::Skybox;

    Log::Info("Creating core match...");
    co_await MatchManager::CreateMatch(details);
    Log::Info("Loading ball...");
    co_await graphics.ballLoader.LoadRandomBall();
}

/// Takes down whatever a failed start had loaded, so that the user is back in the menu and can try again.
Task<> MatchEngineLoader::AbandonStart() {
    // A failure here is swallowed after logging, so that StartMatchEngine still clears m_isLoading
    // and ends the loading display.
    try {
        co_await ReturnToMenus();
        EventManager::Trigger(MainMenuEvent{});
    } catch (const std::exception& failure) {
        Log::Error("[MatchEngineLoader] The menus could not be brought back. {}", failure.what());
    }
}

Task<> MatchEngineLoader::UnloadMatch() {
    if (!MatchManager::Current()) {
        Log::Warning("Match is not loaded to unload.");
        co_return;
    }
    co_await ReturnToMenus();
}

Task<> MatchEngineLoader::ReturnToMenus() {
    MainCamera::Current()->Camera->clearMode = ClearMode::SolidColor;
    EventManager::Trigger(CloseAllPanelsEvent{});
    GraphicLoaders::Current()->ballLoader.UnloadBall();
    GraphicLoaders::Current()->stadiumLoader.Unload();
    SnapManager::Clear();

    UILoader& interface = *UILoader::Current();
    interface.MatchUILoader.Unload();
    // There is no manager if the start failed before the match-engine object was loaded. Where
    // there is one, it must be cleared before the unload below, because it belongs to that object.
    if (MatchManager::Current())
        MatchManager::Current()->ClearMatch();
    loader.Unload();

    // Loading adds a set, and after a start that skipped CreateMatch the menus are still there.
    interface.GeneralUILoader.Unload();
    co_await interface.GeneralUILoader.Load().For(this);
    GameInput::SwitchToUI();
    m_isLoaded = false;
}

} // namespace Velmora::MatchEngine
