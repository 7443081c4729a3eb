/*
 * Builds a map's actions from their definitions and finds one by name: the first if names repeat,
 * null if there is none.
 */
#include "Platform/Input/InputActionMap.h"

#include <algorithm>

namespace Velmora {

InputActionMap::InputActionMap(const InputMapDefinition& definition) : name(definition.name) {
    for (const InputActionDefinition& action : definition.actions)
        actions.emplace_back(action);
}

InputAction* InputActionMap::FindAction(std::string_view actionName) {
    const auto found = std::ranges::find(actions, actionName, &InputAction::name);
    return found == actions.end() ? nullptr : &*found;
}

} // namespace Velmora
