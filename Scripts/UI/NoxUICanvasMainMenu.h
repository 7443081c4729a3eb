/*
 * Holds the main menu's two stages. onStartPressed leads from canvasGroupStart to
 * canvasGroupTeamSelection and sets the figures, logo and ball moving; onPlayMatchSelected ends
 * the second stage. OnCreate settles the stored defaults and the language, and OnStart restarts
 * the camera.
 */
#pragma once

#include "Platform/Core/Task.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/UI/NoxUIMainCanvas.h"

namespace Velmora {

class CanvasGroup;
class NoxSoccerPlayer;
class NoxUITeamSelectionList;
class NoxUITranslate;

/// The start screen, and behind it the choice of teams and stadium that leads to a match.
class NoxUICanvasMainMenu : public NoxUIMainCanvas {
public:
    Ref<CanvasGroup> canvasGroupStart;
    Ref<CanvasGroup> canvasGroupTeamSelection;
    Ref<SceneObject> painelMatchSettings;

    std::vector<Ref<NoxUITranslate>> players;
    Ref<NoxUITranslate> logo;
    Ref<SceneObject> ball;
    Ref<SceneObject> buttonStart;

    // The teamSelected of each list is what gets stored when the match is confirmed.
    Ref<NoxUITeamSelectionList> teamSelectionListPlayer;
    Ref<NoxUITeamSelectionList> teamSelectionListOpponent;
    Ref<NoxSoccerPlayer> soccerPlayerPlayer;
    Ref<NoxSoccerPlayer> soccerPlayerOpponent;

    void onStartPressed();
    void onPlayMatchOpenMatchSettings();
    void closeMatchSettings();
    void onPlayMatchSelected();

    void CustomUpdate() override {}
    void CustomResume() override {}

private:
    void OnCreate() override;
    void OnStart() override { RestartCamera(); }

    Task<> RestartCamera();
    // Deactivates the start screen after the given seconds, which must cover its fade.
    Task<> RetireStartScreen(float seconds);
};

} // namespace Velmora
