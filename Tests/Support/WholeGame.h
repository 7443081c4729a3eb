#pragma once

#include "Platform/Services/SettingsStore.h"
#include "Tools/ScreenTour/CasualPlayer.h"

namespace Velmora::Testing {

/// The game from its first scene, with somebody at the keyboard. A step that he cannot take throws.
class WholeGame {
public:
    /// With no store the settings are empty.
    explicit WholeGame(std::unique_ptr<SettingsStore> settings = nullptr);

    /// Answers whatever a launch asks first, and stops at the start screen.
    void ReachTheMenu();
    /// From the start screen to the press of Kick Off.
    void AskForAMatch();
    /// Waits for the match to load, and plays its first minute.
    void KickOff();
    /// Plays both halves and every screen up to the menu. A hurried half ends at once.
    void PlayToTheMenu(bool hurried);
    void LeaveFromThePause();

    Tools::Stage stage{1};
    Tools::Hands hands{stage, Tools::TourDevice::keyboard};
    /// Called before each frame of play.
    std::function<void()> meanwhile;

private:
    void PlayUntil(std::string_view what, const std::function<bool()>& hasCome);
    /// Plays on, closing any advert, until that button can be pressed.
    void PlayUntilButton(std::string_view name);

    Tools::CasualPlayer player{hands};
};

} // namespace Velmora::Testing
