/*
 * Plays the whole game through its real menu and match, and checks that the shell around the match
 * agrees with the engine below it on pauses, clock speed, labels, cameras and statistics. A test
 * calls StartMatch first, which fills the two references the other helpers and checks rely on,
 * then sends input through the devices or a pair of simulated hands. The stage moves time on
 * between steps, and a screen is recognised by the name of the foremost focus scope. Leaving a
 * match is checked by one shared helper, since clock, sound and input map must all be restored
 * together.
 */
#include "Scripts/NoxMatchManager.h"

#include <gmock/gmock.h>

#include "Ads/Service/ConsentForm.h"
#include "Code/Database/DatabaseService.h"
#include "Code/GameInput.h"
#include "Code/Input/InputListener.h"
#include "Code/Input/InputMobile.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Code/MatchEngine/UI/MatchPausePanel.h"
#include "Code/UI/Graphics/TeamLogoMaterial.h"
#include "Code/UI/MatchThemes/BigScorePanel.h"
#include "Code/UI/MatchThemes/LiveScoreboardPanel.h"
#include "Content/Interface/Panels/SnapCursor.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Services/StoredSettings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/FocusScope.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"
#include "Scripts/NoxBrenicMenuInjector.h"
#include "Scripts/UI/NoxUICanvasGame.h"
#include "Scripts/UI/NoxUIMatchStatistics.h"
#include "Scripts/UI/NoxUIMinimap.h"
#include "Scripts/UI/NoxUIScorePainel.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/ScreenTour/Hands.h"

namespace Velmora::Testing {
namespace {

using namespace MatchEngine;
using Tools::Hands;

/// The whole game, for a player who has been here before and, unless a test says otherwise, wants no adverts.
class MatchShellTest : public testing::Test {
protected:
    // An error logged during the body of a test fails it, even if its own expectations hold.
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // The teams are stored only after the menu is up, so nothing the menu does while opening can
    // replace them, not even an invalid number such as 999. The defaults 3 and 0 are Brazil and
    // Argentina. A test may call this again once it is back in the menu, because match and shell
    // are looked up afresh each time.
    void StartMatch(int playerTeam = 3, int opponentTeam = 0) {
        StoredSettings::SetInt("GAME_VIRGEM", 1);
        StoredSettings::SetInt(ConsentForm::SettingKey, ToInt(adverts));
        stage.Await("the menu", [] { return Hands::Find("Start") != nullptr; });
        StoredSettings::SetInt("PLAYER_TEAM", playerTeam);
        StoredSettings::SetInt("OPPONENT_TEAM", opponentTeam);
        auto* injector = Scenes::Find<NoxBrenicMenuInjector>();
        injector->setStarter();
        injector->Object().Destroy();
        stage.Await("the match", [] { return MatchEngineLoader::Current()->isLoaded(); });
        stage.RunFor(3);
        match = MatchManager::Current();
        shell = Scenes::Find<NoxMatchManager>();
    }

    /// Taps the control, and gives the name of the screen that is then in front.
    std::string Tap(Control control, Device device = Device::Keyboard()) {
        Devices::Tap(device, control);
        // The stage counts real seconds, so this wait also passes while the game clock stands at
        // 0.
        stage.RunFor(0.1F);
        return FrontScreen();
    }

    // An empty name means that no screen holds the focus, which is how the tests recognise that
    // play itself is in front.
    static std::string FrontScreen() { return FocusScope::Foremost() ? FocusScope::Foremost()->Object().name : ""; }

    void AwaitScreen(const std::string& name) {
        stage.Await(name, [&] { return FrontScreen() == name; });
        stage.RunFor(0.1F);
    }

    // The two extra seconds let anything that still runs after the match show itself before clock,
    // sound and input map are checked.
    void ExpectTheMenuAtNormalSpeed() {
        stage.Await("the menu", [] { return Hands::Find("Start") != nullptr; });
        stage.RunFor(2);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(AudioListener::pause());
        EXPECT_EQ(GameInput::ActiveMap(), "UI");
    }

    // Two frames leave time for those who learn of the new holder through another component, a
    // frame after it.
    void GiveBallTo(PlayerBase& player) {
        match->ball->Hold(player);
        stage.RunFrame();
        stage.RunFrame();
    }

    // StartMatch stores this answer before the menu appears, so a test that wants another one must
    // set it before that call.
    ConsentForm::Answer adverts = ConsentForm::Answer::Declined;
    // Declared before the stage, so it is already there while the stage is built and outlives it
    // when the members are destroyed.
    LogCapture log;
    Tools::Stage stage{1};
    Ref<MatchManager> match;
    Ref<NoxMatchManager> shell;
};

TEST_F(MatchShellTest, TheStarterBeginsTheStoredMatchWithTheUserAtHome) {
    // 17 is Japan; 999 is no team, so the opponent has to come out as the default one.
    StartMatch(17, 999);
    EXPECT_EQ(match->GameTeam1->brenicTeam, Nox_STATICS::TEAMS::JAPAN);
    EXPECT_EQ(match->GameTeam2->brenicTeam, Nox_STATICS::DefaultOpponentTeam);
    EXPECT_EQ(match->UserTeam(), match->GameTeam1);
    EXPECT_EQ(match->GameTeam2->Team->AILevel, AILevel::Professional);
    EXPECT_FALSE(match->GameTeam1->Team->Kit);
    EXPECT_TRUE(match->GameTeam2->Team->Kit) << "the away side wears its away kit";
    EXPECT_EQ(Time::Scale(), 1.5F);
}

TEST_F(MatchShellTest, OnePressOfEscapeOpensOrClosesOneScreen) {
    StartMatch();
    EXPECT_EQ(Tap(Control::Escape), "Canvas_PAUSE");
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_EQ(GameInput::ActiveMap(), "UI");
    // This key stops the clock when pressed during play. Pressed over the pause screen, it must
    // leave the clock at 0, and closing that screen must still bring back the match speed of 1.5
    // and not a remembered 0.
    Tap(Control::Digit1);
    EXPECT_EQ(Time::Scale(), 0);

    Hands::Find("Settings")->OnSubmit();
    AwaitScreen("Canvas_CONFIGURATION");
    // With two screens open, the first press closes only the upper one and the second returns to
    // play. If both screens answered the same press, the first would already give an empty name.
    EXPECT_EQ(Tap(Control::Escape), "Canvas_PAUSE");
    EXPECT_EQ(Tap(Control::Escape), "");
    EXPECT_EQ(Time::Scale(), 1.5F);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(GameInput::ActiveMap(), "MatchEngine");
}

TEST_F(MatchShellTest, EscapeLeavesHalfTimeAndFullTimeWithoutPausing) {
    StartMatch();
    // Just past minute 45, so the first half ends without being played through.
    match->SetMinutes(45.1F);
    // Match time runs at 1.5, so 3.9 real seconds are 5.85 game seconds, just short of the six.
    // The 0.3 added below make 4.2 real or 6.3 game seconds, just beyond them.
    stage.RunFor(3.9F);
    EXPECT_EQ(FrontScreen(), "") << "the walk-off lasts six game seconds";
    stage.RunFor(0.3F);
    EXPECT_EQ(FrontScreen(), "Canvas_HALF_TIME");
    // A bare device tap runs no frame, so this press and the one in the next line arrive together.
    // If each started a half, the index would end up beyond 2.
    Devices::Tap(Device::Keyboard(), Control::Escape);
    EXPECT_EQ(Tap(Control::Escape), "");
    EXPECT_EQ(match->halfIndex, 2) << "two presses in one frame start one half";

    // Score and final flag are written straight into the match to reach full time at once. The
    // away side is ahead, so only the star on the right may show.
    match->awayTeamScore = 1;
    match->gameFinalized = true;
    AwaitScreen("Canvas_GAME_FINISHED");
    const auto& score = *Scenes::Find<NoxUIScorePainel>();
    EXPECT_FALSE(score.starLeft->Object().IsActive());
    EXPECT_TRUE(score.starRight->Object().IsActive());
    EXPECT_NE(Tap(Control::Escape), "Canvas_PAUSE");
    ExpectTheMenuAtNormalSpeed();
}

TEST_F(MatchShellTest, TheMenuIsNeverReachedWithTheClockStopped) {
    StartMatch();
    // The clock is stopped first and the match unloaded in that state, because the menu would
    // otherwise inherit a scale of 0.
    Tap(Control::Digit1);
    EXPECT_EQ(Time::Scale(), 0);
    MatchEngineLoader::Current()->UnloadMatch();
    ExpectTheMenuAtNormalSpeed();

    StartMatch();
    // Start on the pad opens the engine's own pause panel, while Select opens the shell's pause
    // screen. Escape must close the first without also opening the second, which would show here
    // as a screen name.
    Tap(Control::Start, Device::Gamepad());
    EXPECT_EQ(Tap(Control::Escape), "") << "it closes the pad's pause panel, and no more";
    EXPECT_EQ(Tap(Control::Select, Device::Gamepad()), "Canvas_PAUSE");
    Hands::Find("Leave Match")->OnSubmit();
    ExpectTheMenuAtNormalSpeed();
    EXPECT_FALSE(MatchPause::IsPaused());
}

TEST_F(MatchShellTest, WithOneNationOnBothSidesLabelsAndCardsFollowTheUsersSide) {
    // Both sides are Brazil, so the nation cannot tell them apart; whatever follows the user has
    // to compare the sides themselves.
    StartMatch(3, 3);
    const auto& minimap = *Scenes::Find<NoxUIMinimap>();
    Text& passLabel = *Scenes::Find<InputMobile>()->textLongPass_SlideTackle;

    // Shirt numbers are one above the list index here: player 4 wears 5 and player 8 wears 9.
    GiveBallTo(*match->GameTeam2->GamePlayers[4]);
    EXPECT_FALSE(shell->playerHasTheBall);
    EXPECT_EQ(passLabel.text(), "Slide Tackle");
    GiveBallTo(*match->GameTeam1->GamePlayers[8]);
    EXPECT_TRUE(shell->playerHasTheBall);
    EXPECT_EQ(passLabel.text(), "Long Pass");
    EXPECT_EQ(minimap.textNumberLeft->text(), "9");
    EXPECT_EQ(minimap.textNumberRight->text(), "5");
    EXPECT_TRUE(minimap.playerRight->IsActive());

    // The sides change ends in the second half, so the user's number 9 has to move from the left
    // card to the right one within a frame.
    match->halfIndex = 2;
    stage.RunFrame();
    EXPECT_EQ(minimap.textNumberRight->text(), "9");
    EXPECT_FALSE(minimap.playerLeft->IsActive());
}

TEST_F(MatchShellTest, ANationThatMeetsItselfWearsItsAwayKitOnThePitchTheMinimapAndTheScoreboard) {
    StartMatch(3, 3);
    const auto& minimap = *Scenes::Find<NoxUIMinimap>();
    const auto& scoreboard = *Scenes::Find<Velmora::UI::MatchThemes::LiveScoreboardPanel>();
    const auto& brazil = *DatabaseService::LoadTeam(Nox_STATICS::TEAMS::BRAZIL);
    // A marker's kit colour is on the image of its first child, not on the marker's own image.
    const auto marker = [](const Ref<Image>& marker) {
        return marker->Object().Children().front()->Get<Image>()->color;
    };
    // The scoreboard bars take their colour from a mask property of their material, so the colour
    // of the image itself would say nothing.
    const auto bar = [](const Ref<Image>& bar) {
        return bar->material->GetColor(Velmora::UI::Graphics::TeamLogoMaterial::MASK_COLOR_1);
    };
    const auto texture = [](bool awayKit, bool keeper) {
        return Resources::Load<Texture>(TeamEntry::KitTexturePath(Nox_STATICS::TEAMS::BRAZIL, awayKit, keeper));
    };

    // The first side must wear the home kit and the second the away kit in each place where a kit
    // is shown: player and keeper textures, minimap marker and scoreboard bar.
    for (const auto& [side, kit, awayKit] :
         {std::tuple{match->GameTeam1, brazil.HomeKit, false}, std::tuple{match->GameTeam2, brazil.AwayKit, true}}) {
        SCOPED_TRACE(side->TeamId);
        EXPECT_EQ(side->Team->Kit, awayKit);
        EXPECT_EQ(side->Team->Team->teamPlayerTexture, texture(awayKit, false));
        EXPECT_EQ(side->Team->Team->teamGoalKeeperTexture, texture(awayKit, true));
        EXPECT_EQ(marker((awayKit ? minimap.lstAway : minimap.lstHome).front()), kit->mainColor);
        EXPECT_EQ(bar(awayKit ? scoreboard.awayTeamColors : scoreboard.homeTeamColors), kit->Color1);
    }
    // The checks above would also pass with two kits of nearly the same colour; this one makes
    // sure that a player can tell the sides apart.
    EXPECT_GT(PerceivedDifference(brazil.HomeKit->mainColor, brazil.AwayKit->mainColor), 70);
}

TEST_F(MatchShellTest, TheMinimapFollowsPlayAndGivesWayToTheScoreboard) {
    StartMatch();
    const auto& minimap = *Scenes::Find<NoxUIMinimap>();
    // The minimap is not at full strength from the start, so the test waits for an alpha of
    // exactly 1 before it measures.
    stage.Await("the minimap", [&] { return minimap.myCanvasGroup->alpha == 1; });
    EXPECT_LT(minimap.lstHome[0]->rectTransform()->anchoredPosition.x, -100) << "the home keeper is on the left";
    EXPECT_GT(minimap.lstAway[0]->rectTransform()->anchoredPosition.x, 100);
    // Map positions are measured from the middle of the field image, with y pointing up. The pitch
    // corner at the far end of x and at z 0 therefore lands half a width to the right and half a
    // height down.
    EXPECT_EQ(minimap.getUIPosition({match->fieldEndX, 0, 0}), minimap.soccerField->Size() * Vector2(0.5F, -0.5F));

    // Even a scoreboard at a tenth of its strength must hide the minimap fully on the next frame,
    // without a fade.
    Scenes::Find<Velmora::UI::MatchThemes::BigScorePanel>()->canvasGroup->alpha = 0.1F;
    stage.RunFrame();
    EXPECT_EQ(minimap.myCanvasGroup->alpha, 0);
}

TEST_F(MatchShellTest, ThePauseScreenShowsEachSidesFigures) {
    StartMatch();
    // Stopping the clock keeps play from changing the figures between the moment they are set here
    // and the moment the screen reads them.
    Tap(Control::Digit1);
    StatisticsManager& figures = *MatchManager::Statistics();
    figures.possesioning.TeamPositioning = {55, 45};
    figures.corners.CornerCount = {3, 1};
    Scenes::Find<NoxUICanvasGame>()->pauseGame();
    stage.RunFrame();

    const auto& block = *Scenes::Find<NoxUIMatchStatistics>();
    EXPECT_EQ(block.stPossession.side[0]->text(), "55%");
    EXPECT_EQ(block.stCorners.side[0]->text(), "3");
    EXPECT_EQ(block.stCorners.side[1]->text(), "1");
}

TEST_F(MatchShellTest, TheCameraCycleGoesOnFromWhicheverCameraIsInUse) {
    StartMatch();
    CameraSystem& cameras = *CameraSystem::Current();
    Text& label = *Scenes::Find<NoxUICanvasGame>()->cameraName;
    EXPECT_EQ(cameras.CurrentCameraType(), "Broadcast");
    Tap(Control::C);
    EXPECT_EQ(cameras.CurrentCameraType(), "Stadium");

    // The engine's camera is changed behind the shell's back. The label has to follow, and the
    // next step must start from StadiumHigh, which leads to Broadcast, and not from Stadium, where
    // the shell's last own step ended.
    cameras.SwitchCamera("StadiumHigh");
    stage.RunFor(0.1F);
    EXPECT_EQ(label.text(), "High Stand");
    Tap(Control::RightShoulder, Device::Gamepad());
    EXPECT_EQ(cameras.CurrentCameraType(), "Broadcast");
}

TEST_F(MatchShellTest, TheCrowdIsCalmInMidfieldAndWildAtEitherEnd) {
    StartMatch();
    const auto excitementAt = [this](float x) {
        // The ball is placed, not played, so a single frame is enough for the manager to work out
        // the new value.
        match->PlaceBall({x, 0, 30});
        stage.RunFrame();
        return shell->excitement;
    };
    EXPECT_NEAR(excitementAt(match->CentreSpot().x), 0, 0.01F);
    // The value is exactly 1 two units before the goal line at either end, so full excitement does
    // not need the ball on the line itself.
    EXPECT_EQ(excitementAt(2), 1);
    EXPECT_EQ(excitementAt(match->fieldEndX - 2.0F), 1);
}

TEST_F(MatchShellTest, OneThumbSteersWhileTheOtherShoots) {
    StartMatch();
    std::vector<std::string> heard;
    InputListener listener("MatchEngine", 0);
    for (const char* action : {"Move", "Shoot"})
        listener.RegisterAction(action, [&](const CallbackContext& context) {
            heard.push_back(fmt::format("{} {:.1f}", context.action->name(), context.value.x));
            return true;
        });

    Hands thumbs(stage, Tools::TourDevice::touch);
    thumbs.Steer({1, 0});
    stage.RunFrame();
    thumbs.Make(Hands::Move::Shoot);
    thumbs.Steer({-0.5F, 0});
    thumbs.Steer({});
    stage.RunFor(0.1F);
    // The shot is pressed and released while the first thumb still holds its direction. A Move 0.0
    // before the shot would mean that the second finger had taken the stick away.
    EXPECT_THAT(heard, testing::ElementsAre("Move 1.0", "Shoot 1.0", "Shoot 0.0", "Move -0.5", "Move 0.0"));
}

class ThePadOnTheEnginesPausePanel : public MatchShellTest, public testing::WithParamInterface<ConsentForm::Answer> {};

// Only the snap cursor reaches this panel, and it must hear the pad in the game as its scenes build it, whatever lies
// around: the shell's bar and minimap, and the banner that the shell's own pause screen shows when it is left.
TEST_P(ThePadOnTheEnginesPausePanel, ReachesShowsAndPressesEachControl) {
    // Must come before StartMatch, which stores the answer.
    adverts = GetParam();
    StartMatch();
    // Opens and leaves the shell's own pause screen first, because leaving it brings up the banner
    // if adverts were accepted. The rest of the test then runs with the banner in the way or
    // without it.
    Tap(Control::Select, Device::Gamepad());
    Tap(Control::Escape);
    EXPECT_EQ(Scenes::FindObject("Banner's close button") != nullptr, adverts == ConsentForm::Answer::Accepted);

    const auto& panel = *Scenes::Find<MatchEngine::UI::MatchPausePanel>();
    const SceneObject& cameraArrows = panel.matchCameraSelector->Object();
    const SceneObject& qualityArrows = panel.qualitySelector->Object();
    CameraSystem& cameras = *CameraSystem::Current();
    // The level is noted and not assumed; the steps below go one down and one up again, so the
    // starting level must not be the lowest.
    const int quality = Quality::Level();
    Hands pad(stage, Tools::TourDevice::gamepad);
    Tap(Control::Start, Device::Gamepad());
    stage.RunFor(1);
    const auto* cursor = Scenes::Find<Content::SnapCursor>();
    ASSERT_NE(cursor, nullptr) << "the pad's cursor is off";
    // The cursor's ring has to start around Resume, which is tested by the button's centre lying
    // inside the ring's bounds on the screen.
    const Rect ring = PlacementOf(cursor->ring->Object()).ScreenBounds();
    EXPECT_TRUE(ring.Contains(PlacementOf(*panel.Object().FindChild("Resume")).ScreenBounds().Center()));

    pad.PressPointed("Right", cameraArrows);
    stage.RunFor(0.1F);
    EXPECT_EQ(cameras.CurrentCameraType(), "Stadium");
    pad.PressPointed("Left", qualityArrows);
    EXPECT_EQ(Quality::Level(), quality - 1);
    pad.PressPointed("Right", qualityArrows);
    EXPECT_EQ(Quality::Level(), quality);
    pad.PressPointed("Left", cameraArrows);
    stage.RunFor(0.1F);
    EXPECT_EQ(cameras.CurrentCameraType(), "Broadcast");
    pad.PressPointed("Resume", panel.Object());
    stage.RunFor(1);
    EXPECT_FALSE(MatchPause::IsPaused());
    EXPECT_EQ(GameInput::ActiveMap(), "MatchEngine");

    // The panel is opened a second time, because Resume has closed it and leaving the match also
    // has to work from here.
    Tap(Control::Start, Device::Gamepad());
    pad.PressPointed("Leave Match", panel.Object());
    ExpectTheMenuAtNormalSpeed();
}

// The empty prefix leaves the suite under its own name, and each case is named after the answer it
// uses.
INSTANTIATE_TEST_SUITE_P(, ThePadOnTheEnginesPausePanel,
                         testing::Values(ConsentForm::Answer::Accepted, ConsentForm::Answer::Declined),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST(MatchStatistics, DistancesAreTruncatedToMetresAndThenRounded) {
    // Cut to 999 and not rounded, so a distance below a kilometre never reads as 1000 m.
    EXPECT_EQ(NoxUIMatchStatistics::getDistance(999.7F), "999 m");
    EXPECT_EQ(NoxUIMatchStatistics::getDistance(1000), "1.00 km");
    // 12345.6 is first cut to 12345 metres, which is 12.345 km and is then rounded to two places.
    EXPECT_EQ(NoxUIMatchStatistics::getDistance(12345.6F), "12.35 km");
}

} // namespace
} // namespace Velmora::Testing
