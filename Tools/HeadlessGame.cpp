/*
 * Starts the game on the headless platform and takes it into a match by calling its loader
 * directly. The constructor brings up the content and the UI; StartMatch then stores the choices,
 * loads both teams, waits for the match to be created and started, and sets the levels. All
 * waiting runs frames of one fixed length, so the game moves on only while a caller runs it.
 */
#include "Tools/HeadlessGame.h"

#include "Ads/Service/ConsentForm.h"
#include "Code/Database/DatabaseService.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/UI/MatchThemes/UpcomingMatchPanel.h"
#include "Code/UI/UILoader.h"
#include "Content/Content.h"
#include "Content/Scenes/LastingRoot.h"
#include "Platform/Backends/Headless/HeadlessPlatform.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Services/StoredSettings.h"
#include "Platform/Widgets/FocusScope.h"
#include "Scripts/NoxBrenicMenuInjector.h"
#include "Scripts/UI/NoxUICanvasHalfTime.h"

namespace Velmora::Tools {

using namespace MatchEngine;

namespace {

/// Real seconds. A load takes a few frames.
constexpr float LoadTimeout = 10;

// The request that StartMatch fills in is given neither stadium nor formations; it hands them on
// only through these settings.
void StoreChoices(const MatchSetup& setup) {
    StoredSettings::SetInt("PLAYER_TEAM", Nox_STATICS::getTeamIndex(setup.home.team));
    StoredSettings::SetInt("OPPONENT_TEAM", Nox_STATICS::getTeamIndex(setup.away.team));
    StoredSettings::SetInt("STADIUM_SELECTED_CODE", ToInt(setup.stadium));
    StoredSettings::SetString("PLAYER_FORMATION", EnumName(setup.home.formation));
    StoredSettings::SetString("OPPONENT_FORMATION", EnumName(setup.away.formation));
}

/// A request has one level for both sides.
void SetLevel(GameTeam& team, AILevel level) {
    if (&team != MatchManager::Current()->UserTeam())
        team.Team->AILevel = level;
}

} // namespace

// 60 frames a second make a step of about 0.0167 seconds.
HeadlessGame::HeadlessGame(int framesPerSecond) : frameTime(1.0F / framesPerSecond) {
    InstallHeadlessPlatform(runtime);
    runtime.drawing = false;
    // Stored before any content is created, so the answer is there from the start.
    StoredSettings::SetInt(ConsentForm::SettingKey, ToInt(ConsentForm::Answer::Declined));
    Content::RegisterAll();
    Content::CreateLastingRoot();
    RunUntil([] { return UILoader::Current()->GeneralUILoader.CurrentInstantiated().Get() != nullptr; }, LoadTimeout);
}

bool HeadlessGame::StartMatch(const MatchSetup& setup) {
    // After a match the shell's menu is up, and has put the match camera away.
    if (const auto* injector = Scenes::Find<NoxBrenicMenuInjector>(); injector && injector->gameCamera)
        injector->gameCamera->SetActive(true);
    // Comes before the teams are loaded and the match is created, so that whatever they draw
    // follows from the seed.
    Random::Seed(setup.seed);
    StoreChoices(setup);
    const auto home = DatabaseService::LoadTeam(setup.home.team);
    const auto away = DatabaseService::LoadTeam(setup.away.team);
    if (!home || !away)
        return false;

    MatchCreateRequest request(*home, *away);
    request.userTeam = setup.userTeam;
    // Only a first value for both sides; SetLevel gives each computer side its own after the load.
    request.aiLevel = setup.away.level;
    request.dayTime = setup.dayTime;
    Await(MatchEngineLoader::CreateMatch(request));
    // As the shell's match starter does.
    if (auto* lineUps = Scenes::Find<UI::MatchThemes::UpcomingMatchPanel>())
        lineUps->Object().SetActive(false);
    // The scale outlasts this call; UnloadMatch puts it back to 1.
    Time::SetScale(Nox_STATICS::MatchTimeScale);
    // Home in its home kit and away in its away kit, as the pre-match panel chooses.
    Await(MatchEngineLoader::Current()->StartMatchEngine(UpcomingMatchEvent(request), false, true));
    if (!MatchEngineLoader::Current()->isLoaded())
        return false;

    SetLevel(*MatchManager::Current()->GameTeam1, setup.home.level);
    SetLevel(*MatchManager::Current()->GameTeam2, setup.away.level);
    return true;
}

void HeadlessGame::UnloadMatch() {
    Await(MatchEngineLoader::Current()->UnloadMatch());
    Time::SetScale(1);
}

bool HeadlessGame::RunUntil(const std::function<bool()>& isDone, float realSeconds) {
    // Ten seconds at 60 frames a second allow 600 frames. The condition is tested before each
    // frame, so one that already holds runs none, and once more after the last.
    for (int frames = RoundToInt(realSeconds / frameTime); frames > 0 && !isDone(); --frames)
        RunFrame();
    return isDone();
}

void HeadlessGame::Await(const Task<>& task) {
    RunUntil([&task] { return !task.IsRunning(); }, LoadTimeout);
    // Asking for the result is what passes a failure of the task on to the caller.
    task.Result();
}

void HeadlessGame::SkipHalfTimeScreen() {
    // Looks only at the foremost screen, so nothing happens when there is none or it is another
    // one.
    if (const FocusScope* screen = FocusScope::Foremost())
        if (auto* halfTime = screen->Object().Get<NoxUICanvasHalfTime>())
            halfTime->ResumeMatch();
}

} // namespace Velmora::Tools
