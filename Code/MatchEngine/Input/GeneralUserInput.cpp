/*
 * Binds the "Pause" action to pausing the match when constructed; the handler ignores the action's
 * value and consumes it every time.
 */
#include "Code/MatchEngine/Input/GeneralUserInput.h"

#include "Code/MatchEngine/MatchPause.h"

namespace Velmora::MatchEngine::Input {

GeneralUserInput::GeneralUserInput(std::string actionMap, int playerIndex, int layer)
    : InputListener(std::move(actionMap), playerIndex, layer) {
    RegisterAction("Pause", PauseInput);
}

bool GeneralUserInput::PauseInput(const CallbackContext&) {
    MatchPause::Pause();
    return true;
}

} // namespace Velmora::MatchEngine::Input
