/*
 * Plays the game through its own buttons, from launch through a match and back to the menu.
 * ReachTheMenu comes first, then AskForAMatch and KickOff, then PlayToTheMenu or
 * LeaveFromThePause. Those two end once Start can be pressed, so another match can follow.
 */
#include "Tests/Support/WholeGame.h"

#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Platform/Services/StoredSettings.h"
#include "Platform/Widgets/FocusScope.h"

namespace Velmora::Testing {
namespace {

using MatchEngine::MatchEngineLoader;
using MatchEngine::MatchManager;
using Tools::Hands;

/// Real seconds.
constexpr float LongestHalf = 400;
constexpr float LaunchTime = 5;

} // namespace

// The stage already exists when this body runs, but the store is opened before ReachTheMenu steps
// it.
WholeGame::WholeGame(std::unique_ptr<SettingsStore> settings) {
    if (settings)
        StoredSettings::Open(std::move(settings));
}

void WholeGame::ReachTheMenu() {
    stage.RunFor(LaunchTime);
    // Each question is answered only if its button is there, so a launch that does not ask passes
    // too.
    if (Hands::Find("Accept"))
        hands.Press("Accept");
    stage.RunFor(1);
    if (Hands::Find("OK"))
        hands.Press("OK");
    stage.Await("the start screen", [] { return Hands::Find("Start") != nullptr; });
}

void WholeGame::AskForAMatch() {
    for (const char* button : {"Start", "Play", "Kick Off"})
        hands.Press(button);
}

void WholeGame::KickOff() {
    // Loading is awaited first because the next condition reads the current match.
    stage.Await("the match to load", [] { return MatchEngineLoader::Current()->isLoaded(); });
    PlayUntil("the kick-off", [] { return MatchManager::Current()->minutes() > 1; });
}

void WholeGame::PlayToTheMenu(bool hurried) {
    // One round for each half: its last minute, then the button that leads on. A hurried half
    // jumps to that minute only once play is on.
    for (const auto& [lastMinute, wayOn] : {std::pair{45.0F, "Second Half"}, {90.0F, "Continue"}}) {
        PlayUntil("play", [] { return MatchManager::Current()->MatchFlags == MatchEngine::MatchStatus::Playing; });
        if (hurried)
            MatchManager::Current()->SetMinutes(lastMinute);
        PlayUntilButton(wayOn);
        hands.Press(wayOn);
    }
    PlayUntilButton("Start");
}

void WholeGame::LeaveFromThePause() {
    hands.Steer({});
    hands.Pause();
    hands.Press("Leave Match");
    PlayUntilButton("Start");
}

void WholeGame::PlayUntil(std::string_view what, const std::function<bool()>& hasCome) {
    // The time limit holds for each wait, not for the whole match.
    stage.Await(what, hasCome, LongestHalf, [this] {
        player.Update();
        if (meanwhile)
            meanwhile();
    });
}

void WholeGame::PlayUntilButton(std::string_view name) {
    PlayUntil(name, [&] {
        if (!FocusScope::Foremost())
            return false;
        // The condition acts as well as tests: it closes what is in the way, then looks for the
        // wanted button.
        if (Hands::Find("Close"))
            hands.Press("Close");
        return Hands::Find(name) != nullptr;
    });
}

} // namespace Velmora::Testing
