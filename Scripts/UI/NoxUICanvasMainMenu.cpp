/*
 * Takes the player from the start screen to a match. The first run stores the default teams and
 * opens the language picker. Pressing start slides the figures and logo away and fades over to
 * team selection, where the match settings panel can be opened and closed. Confirming stores both
 * teams, then calls the injector and destroys its object.
 */
#include "Scripts/UI/NoxUICanvasMainMenu.h"

#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Services/StoredSettings.h"
#include "Scripts/NoxBrenicMenuInjector.h"
#include "Scripts/NoxMoveAndDestroy.h"
#include "Scripts/UI/ClickSounds.h"
#include "Scripts/UI/Effects/NoxUICanvasFade.h"
#include "Scripts/UI/Effects/NoxUITranslate.h"
#include "Scripts/UI/NoxUICanvasConfiguration.h"
#include "Scripts/UI/NoxUITeamSelectionList.h"

namespace Velmora {
namespace {

constexpr float SlideOutSpeed = 600;
constexpr float CameraRestartDelay = 0.1F;

void StoreTeams(Nox_STATICS::TEAMS player, Nox_STATICS::TEAMS opponent) {
    // Teams are stored by their place in the list, not their enum value: BRAZIL has the value 40
    // and is stored as 3.
    StoredSettings::SetInt("PLAYER_TEAM", Nox_STATICS::getTeamIndex(player));
    StoredSettings::SetInt("OPPONENT_TEAM", Nox_STATICS::getTeamIndex(opponent));
}

} // namespace

void NoxUICanvasMainMenu::OnCreate() {
    // The key holds 1 after the first run, so the defaults do not overwrite teams chosen later.
    if (StoredSettings::GetInt("GAME_VIRGEM") == 0) {
        StoredSettings::SetInt("GAME_VIRGEM", 1);
        StoreTeams(Nox_STATICS::DefaultPlayerTeam, Nox_STATICS::DefaultOpponentTeam);
        Instantiate("Canvas_CHOOSE_LANGUAGE");
    }
    Nox_STATICS::SetLanguage();
}

Task<> NoxUICanvasMainMenu::RestartCamera() {
    const Ref<Camera> camera = Object().Parent()->GetInChildren<Camera>();
    camera->SetEnabled(false);
    co_await Wait::Seconds(CameraRestartDelay, camera);
    camera->SetEnabled(true);
}

void NoxUICanvasMainMenu::onStartPressed() {
    for (NoxUITranslate* player : players)
        player->axis.x = -SlideOutSpeed;
    logo->axis.x = SlideOutSpeed;

    auto& roll = ball->Add<NoxMoveAndDestroy>();
    roll.target = ball;
    // Only x is mirrored: a ball at x = -3 is sent to x = 3, with y and z unchanged.
    roll.targetPosition = ball->Position() * Vector3{-1, 1, 1};

    buttonStart->Add<NoxUICanvasFade>(false);
    // The wait takes its length from the fade just added, 1 second by default, so the screen is
    // not switched off halfway through.
    RetireStartScreen(canvasGroupStart->Object().Add<NoxUICanvasFade>(false).time);
    // Set before the object is activated, so that the panel stays invisible until its own fade
    // raises the alpha.
    canvasGroupTeamSelection->alpha = 0;
    canvasGroupTeamSelection->Object().SetActive(true);
    canvasGroupTeamSelection->Object().Add<NoxUICanvasFade>();

    Quality::SetLevel(NoxUICanvasConfiguration::StoredQuality());
    PlayBigClick();
}

// Once it has faded, its figures would still be animated and drawn for nobody.
Task<> NoxUICanvasMainMenu::RetireStartScreen(float seconds) {
    co_await Wait::Seconds(seconds, this);
    canvasGroupStart->Object().SetActive(false);
}

void NoxUICanvasMainMenu::onPlayMatchOpenMatchSettings() {
    PlayBigClick();
    painelMatchSettings->SetActive(true);
}

void NoxUICanvasMainMenu::closeMatchSettings() {
    PlaySimpleClick(1);
    painelMatchSettings->SetActive(false);
}

void NoxUICanvasMainMenu::onPlayMatchSelected() {
    // The injector is gone after the first press, so a second one starts no second match.
    auto* injector = Scenes::Find<NoxBrenicMenuInjector>();
    if (!injector)
        return;
    StoreTeams(teamSelectionListPlayer->teamSelected, teamSelectionListOpponent->teamSelected);
    injector->setStarter();
    PlayBigClick();
    injector->Object().Destroy();
}

} // namespace Velmora
