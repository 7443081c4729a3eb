/*
 * Runs the behaviour that the shell's screens share: each frame gives the screen its own update
 * first, then lets Escape resume the foremost one. A screen over a match can take the input from
 * the match engine, and OnDisable hands it back when the screen goes. Leaving for the main menu
 * sets isLeaving, which blocks a second exit and keeps OnDisable from returning the input to a
 * match that has been unloaded.
 */
#include "Scripts/UI/NoxUIMainCanvas.h"

#include "Code/GameInput.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/UI/Events/UIEvents.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"
#include "Platform/Widgets/EventSystem.h"
#include "Scripts/UI/ClickSounds.h"

namespace Velmora {

void NoxUIMainCanvas::OnFrame() {
    CustomUpdate();
    if (Devices::WasPressedThisFrame(Control::Escape) && !EventSystem::IsCovered(Object())) {
        CustomResume();
        // The screen behind is now the foremost, and must not answer the same press.
        if (IsClosing())
            Devices::TakePress(Control::Escape);
    }
}

void NoxUIMainCanvas::OnDisable() {
    // The exchange clears the flag, so a second disable does not switch the input again.
    if (std::exchange(holdsMatchInput, false) && !isLeaving)
        GameInput::SwitchToMatchEngine();
}

void NoxUIMainCanvas::SuspendMatchInput() {
    // The map must be read before the switch below, because afterwards it would no longer tell
    // whether a match had the input.
    holdsMatchInput = GameInput::ActiveMap() == GameInput::MatchEngineMap;
    GameInput::SwitchToUI();
}

void NoxUIMainCanvas::onConfigPressed() {
    PlayBigClick();
    Instantiate("Canvas_CONFIGURATION");
}

void NoxUIMainCanvas::backToMainMenu() {
    MatchEngine::MatchEngineLoader* loader = MatchEngine::MatchEngineLoader::Current();
    if (!loader || IsClosing())
        return;
    // Set before anything is torn down, so that IsClosing already holds while the events below
    // run.
    isLeaving = true;

    loader->UnloadMatch();
    EventManager::Trigger<InfoboardEvent>(nullptr);
    EventManager::Trigger<MatchCompleteEvent>(nullptr);
    EventManager::Trigger(BigLoadingEvent{});
    EventManager::Trigger(MainMenuEvent{});
    EventManager::Trigger<BigLoadingEvent>(nullptr);
    // A pause may have stopped time and sound, and neither must carry over into the menu.
    Time::SetScale(1);
    AudioListener::SetPause(false);
    PlayBigClick();
}

} // namespace Velmora
