/*
 * Walks through the interface as a player would, from the menu through the kit panel, a match and
 * its pause panel and back, by mouse, gamepad or keyboard. The steps build on each other: each
 * panel is awaited before it is used, because clicks and presses act on whatever is open at that
 * moment. Two shared checks describe the states in between, in control of the match and back in
 * the menu, by pause, input map and, for the menu, time scale. Other tests seed stored settings or
 * trigger events, then check what the match or the settings take from them.
 */
#include "Code/Database/DatabaseService.h"
#include "Code/GameInput.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/MatchDetails.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Code/MatchEngine/Statistics/UI/MatchStatistics.h"
#include "Code/MatchEngine/UI/MatchPausePanel.h"
#include "Code/UI/GamepadInput/SnapManager.h"
#include "Code/UI/KitRenderer/KitSolver.h"
#include "Code/UI/Panels/ErrorPanel.h"
#include "Code/UI/Panels/MatchSettingsPanel.h"
#include "Platform/Core/Time.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Rendering/ShaderValues.h"
#include "Platform/Services/StoredSettings.h"
#include "Tests/Support/PanelsFixture.h"

namespace Velmora::Testing {
namespace {

using enum Control;
using MatchEngine::MatchManager;
using MatchEngine::MatchPause;
using MatchEngine::UI::MatchPausePanel;
using MatchEngine::UI::MatchStatistics;
using UI::Panels::MatchSettingsPanel;
using UserTeam = MatchCreateRequest::UserTeam;

class Journey : public PanelsFixture {
protected:
    void StartMatch() {
        AnnounceMatch().StartMatch();
        AwaitKickOff();
    }

    static const MatchEngine::MatchDetails& Match() { return *MatchManager::CurrentMatchDetails(); }

    static const UI::GamepadInput::ISnappable* Pointed() { return UI::GamepadInput::SnapManager::Current()->Pointed(); }

    // All three must hold together: a match that runs on while the input map is still "UI" would
    // not obey the player.
    static void ExpectInControlOfTheMatch() {
        EXPECT_FALSE(MatchPause::IsPaused());
        EXPECT_EQ(GameInput::ActiveMap(), "MatchEngine");
        EXPECT_FALSE(The<MatchPausePanel>().IsActive());
    }

    void ExpectBackInTheMenu() {
        AwaitPanel<MainMenuPanel>();
        EXPECT_FALSE(MatchManager::Current());
        EXPECT_FALSE(MatchPause::IsPaused());
        EXPECT_EQ(GameInput::ActiveMap(), "UI");
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(Journey, TheMouseLeadsFromTheMenuThroughAMatchIntoAnother) {
    MainMenuPanel& menu = OpenMenu();
    menu.homeTeam->SetTeam(3);
    // Starting at index 0, the Left click below tests the step back past the first team.
    menu.awayTeam->SetTeam(0);
    Click("HomeTeam", "Right");
    Click("AwayTeam", "Left");
    Click("Match Settings");
    Click("Your Team", "Right");
    Click("Difficulty", "Left");
    Click("Play");
    AwaitPanel<UpcomingMatchPanel>();
    // The home side starts with selection false, so this one click makes it true, as checked after
    // the kick-off.
    Click("HomeKit");
    Click("Kick Off");
    AwaitKickOff();

    EXPECT_EQ(Match().homeTeam->team, Nox_STATICS::TEAMS::CAMEROON);
    EXPECT_EQ(Match().awayTeam->team, Nox_STATICS::TEAMS::UZBEKISTAN);
    EXPECT_EQ(Match().matchEvent.details.userTeam, UserTeam::Home);
    EXPECT_EQ(Match().matchEvent.details.aiLevel, AILevel::WorldClass);
    EXPECT_TRUE(Match().homeKitSelection);

    // Only the gamepad has a button for this panel.
    Time::SetScale(1.5F);
    // The time scale was raised just before the pause, so going back to the menu must set it to 1
    // and not merely restore what it was.
    MatchPause::Pause();
    MatchPausePanel& pause = AwaitPanel<MatchPausePanel>();
    const int camera = pause.matchCameraSelector->CurrentSelected;
    Click("MatchPausePanel", "Right");
    Click("Graphics Quality", "Left");
    // The selector's index serves both as the key into cameraTypes and as the stored setting, so
    // one step right moves both by one.
    EXPECT_EQ(CameraSystem::Current()->CurrentCameraType(), MatchPausePanel::cameraTypes[camera + 1]);
    EXPECT_EQ(StoredSettings::GetInt("SETTING_CAMERA"), camera + 1);
    // With nothing stored the level is 3, and one click to the left makes it 2.
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(ShaderGlobals().GetFloat("_SHADER_LAYER_COUNT"), 10);

    Click("Leave Match");
    ExpectBackInTheMenu();
    Click("Play");
    AwaitPanel<UpcomingMatchPanel>();
    Click("Kick Off");
    AwaitKickOff();
    ExpectInControlOfTheMatch();
    // The level chosen during the first match must survive leaving it and starting another.
    EXPECT_EQ(Quality::Level(), 2);
}

TEST_F(Journey, AGamepadAloneLeadsFromTheMenuThroughAMatchIntoAnother) {
    OpenMenu();
    // These presses only count moves between widgets, so they depend on the order in which the
    // panel lays them out.
    Press({RightShoulder, DpadDown, DpadDown, ButtonSouth});
    EXPECT_NE(MatchSettingsPanel::SIDE(), UserTeam::None);
    Press({DpadDown, DpadDown, ButtonSouth});
    AwaitPanel<UpcomingMatchPanel>();
    Press({ButtonSouth});
    AwaitKickOff();
    EXPECT_NE(MatchManager::Current()->UserTeam(), nullptr);

    Press({Start});
    AwaitPanel<MatchPausePanel>();
    const std::string camera = CameraSystem::Current()->CurrentCameraType();
    // The gamepad test only asks that the values change, and leaves the exact ones to the mouse
    // test.
    Press({DpadUp, ButtonSouth});
    EXPECT_NE(Quality::Level(), Quality::DefaultLevel);
    Press({DpadUp, ButtonSouth});
    EXPECT_NE(CameraSystem::Current()->CurrentCameraType(), camera);
    Press({ButtonEast});
    ExpectInControlOfTheMatch();

    Press({Start, DpadLeft, ButtonSouth});
    ExpectBackInTheMenu();
    // The west button starts the match from the menu and from the kit panel, without moving the
    // pointer first.
    Press({ButtonWest});
    AwaitPanel<UpcomingMatchPanel>();
    Press({ButtonWest});
    AwaitKickOff();
    ExpectInControlOfTheMatch();
}

TEST_F(Journey, HoweverThePausePanelIsClosedTheMatchGoesOn) {
    StartMatch();
    // Pause is among the ways to close because a second call resumes the match. The null event and
    // the event that closes all panels come without any input.
    const std::function<void()> ways[] = {
        [this] { Click("Resume"); },
        [] { Devices::Tap(Device::Keyboard(), Escape); },
        MatchPause::Pause,
        [] { EventManager::Trigger<MatchEngine::MatchPauseEvent>(nullptr); },
        [] { EventManager::Trigger(UI::Events::CloseAllPanelsEvent{}); },
    };
    for (const auto& close : ways) {
        // The loop variable refers to the array's own element, so the subtraction gives the index
        // of the way that failed. A copy would break this.
        SCOPED_TRACE(&close - ways);
        MatchPause::Pause();
        AwaitPanel<MatchPausePanel>();
        EXPECT_EQ(GameInput::ActiveMap(), "UI");
        close();
        // The wait gives a second pause screen time to open, which the time scale would then
        // reveal.
        RunFor(1);
        ExpectInControlOfTheMatch();
        EXPECT_EQ(Time::Scale(), 1) << "the shell's pause screen opened on the same press";
    }
}

TEST_F(Journey, TheStatisticsPanelLetsTheMatchBeLeftOnlyAfterTheFinalWhistle) {
    StartMatch();
    MatchManager::Current()->homeTeamScore = 2;
    EventManager::Trigger(MatchEngine::UI::MatchStatisticsEvent{});
    MatchStatistics& statistics = AwaitPanel<MatchStatistics>();
    EXPECT_FALSE(statistics.quitMatchButton->IsActive());
    EXPECT_EQ(statistics.cornersCountText[1]->text(), "0");

    // The panel stays open through the whistle. Its leave button, hidden until then, has to appear
    // before the gamepad can move to it, hence the short wait.
    EventManager::Trigger(MatchEngine::FinalWhistleEvent(Match().homeTeam, Match().awayTeam));
    RunFor(0.2F);
    Press({DpadRight, ButtonSouth});
    ExpectBackInTheMenu();
    // Nothing may be pointed at while the loading screen covers the menu, or a press would act on
    // a widget that can't be seen.
    EXPECT_FALSE(Pointed()) << "the menu lies behind the loading screen";
    RunFor(1);
    EXPECT_TRUE(Pointed());
}

TEST_F(Journey, AnErrorHoldsTheInputUntilItIsClosed) {
    MainMenuPanel& menu = OpenMenu();
    EventManager::Trigger(UI::Events::ErrorEvent("No ball."));
    UI::ErrorPanel& error = AwaitPanel<UI::ErrorPanel>();
    EXPECT_EQ(error.errorMessageText->text(), "No ball.");

    // Play and the west button would both open the kit panel if the menu still heard them. Only
    // the south button gets through, to close the error, and the same button then reaches the
    // menu.
    Click("Play");
    Press({ButtonWest, ButtonSouth});
    EXPECT_FALSE(error.IsActive());
    EXPECT_TRUE(menu.IsActive());
    Press({ButtonSouth});
    AwaitPanel<UpcomingMatchPanel>();
}

TEST_F(Journey, StoredMatchSettingsThatAreNoChoiceSelectTheFirst) {
    StoredSettings::SetInt("SETTING_DAYTIME", 3);
    StoredSettings::SetInt("SETTING_SIDE", -2);
    OpenMenu();
    EXPECT_EQ(MatchSettingsPanel::DAYTIMES(), DayTimes::Morning);
    // The difficulty is not stored by this test, so it comes out at its default and is written
    // back as 4, unlike the two bad values, which become 0.
    EXPECT_EQ(MatchSettingsPanel::AILEVEL(), AILevel::Legendary);
    EXPECT_EQ(StoredSettings::GetInt("SETTING_DAYTIME"), 0);
    EXPECT_EQ(StoredSettings::GetInt("SETTING_SIDE"), 0);
    EXPECT_EQ(StoredSettings::GetInt("SETTING_AILEVEL"), 4);
}

TEST_F(Journey, TheShellStartsTheAnnouncedTeamsWithItsOwnSettings) {
    AnnounceMatch().BrenicStartMatch(nullptr, nullptr);
    AwaitKickOff();
    const MatchCreateRequest& request = Match().matchEvent.details;
    EXPECT_EQ(request.homeTeam->team, Nox_STATICS::TEAMS::BRAZIL);
    // Difficulty shows where the settings came from: this start gives Professional, while the
    // settings panel defaults to Legendary.
    EXPECT_EQ(std::tuple(request.dayTime, request.aiLevel, request.userTeam),
              std::tuple(DayTimes::Morning, AILevel::Professional, UserTeam::Home));
    EXPECT_EQ(std::pair(Match().homeKitSelection, Match().awayKitSelection), std::pair(false, true));
}

TEST_F(Journey, ThePreMatchKitsAreTheKitsThatTheSidesWear) {
    MainMenuPanel& menu = OpenMenu();
    const int brazil = Nox_STATICS::getTeamIndex(Nox_STATICS::TEAMS::BRAZIL);
    menu.homeTeam->SetTeam(brazil);
    menu.awayTeam->SetTeam(brazil);
    Click("Play");
    AwaitPanel<UpcomingMatchPanel>();
    const TeamEntry& team = *DatabaseService::LoadTeam(Nox_STATICS::TEAMS::BRAZIL);
    const auto shown = [](std::string_view side) {
        const auto& solver = *Scenes::FindObject(side)->Get<UI::KitRenderer::KitSolver>();
        return solver.kitImages.front()->material->GetColor(UI::Graphics::UILargeKitMaterial::KIT_FIRST_COLOR);
    };
    EXPECT_EQ(shown("HomeKit"), team.HomeKit->Color1);
    EXPECT_EQ(shown("AwayKit"), team.AwayKit->Color1);
    Click("AwayKit");
    // The click asks for the home kit, which the other side already wears, so the selection falls
    // straight back to the away kit.
    EXPECT_EQ(shown("AwayKit"), team.AwayKit->Color1) << "the home kit would look like the other side's";
    Click("HomeKit");
    // The home side can always change. Now that it wears the away kit, the away side has to move
    // to the home kit without being clicked.
    EXPECT_EQ(shown("HomeKit"), team.AwayKit->Color1);
    EXPECT_EQ(shown("AwayKit"), team.HomeKit->Color1);

    Click("Kick Off");
    AwaitKickOff();
    EXPECT_EQ(std::pair(Match().homeKitSelection, Match().awayKitSelection), std::pair(true, false));
}

// An empty value means that the setting was never stored, which is different from a stored 0.
struct StoredQuality {
    std::optional<int> ofTheShell;
    std::optional<int> ofThePanel;
    int expected;
};

class QualityOfAMatch : public PanelsFixture, public testing::WithParamInterface<StoredQuality> {};

TEST_P(QualityOfAMatch, IsTheOneChosenLast) {
    const auto [ofTheShell, ofThePanel, expected] = GetParam();
    if (ofTheShell)
        StoredSettings::SetInt("GRAPHICS_QUALITY", *ofTheShell);
    if (ofThePanel)
        StoredSettings::SetInt("SETTING_QUALITY", *ofThePanel);
    AnnounceMatch();
    EXPECT_EQ(Quality::Level(), expected);
    // Both keys must end up equal, or the next start could find the two at odds again.
    EXPECT_EQ(StoredSettings::GetInt("SETTING_QUALITY"), expected);
    EXPECT_EQ(StoredSettings::GetInt("GRAPHICS_QUALITY"), expected);
}

// The first value wins when both are stored: 4 and 1 give 4. A value out of range is not kept: 7
// for the panel falls to 0, while 9 for the shell gives 3, the same as with nothing stored, even
// though the panel's 1 is valid.
INSTANTIATE_TEST_SUITE_P(, QualityOfAMatch,
                         testing::Values(StoredQuality{{}, {}, 3}, StoredQuality{4, 1, 4}, StoredQuality{{}, 2, 2},
                                         StoredQuality{{}, 7, 0}, StoredQuality{9, 1, 3}));

} // namespace
} // namespace Velmora::Testing
