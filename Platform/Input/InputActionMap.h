#pragma once

#include <deque>

#include "Platform/Input/InputAction.h"

namespace Velmora {

/// The actions that are available together, such as those of play or those of the menus.
struct InputActionMap {
    explicit InputActionMap(const InputMapDefinition& definition);

    std::string name;
    std::deque<InputAction> actions;

    InputAction* FindAction(std::string_view actionName);
};

} // namespace Velmora
