#pragma once

#include "Code/Input/InputListener.h"

namespace Velmora::MatchEngine::Input {

/// The actions that belong to the match and to neither side.
class GeneralUserInput final : public InputListener {
public:
    GeneralUserInput(std::string actionMap, int playerIndex, int layer = 0);

    static bool PauseInput(const CallbackContext& context);
};

} // namespace Velmora::MatchEngine::Input
