/*
 * Switches all players' action maps together and reads the state back from the first player in the
 * platform's list, who stands for the rest.
 */
#include "Code/GameInput.h"

#include "Platform/Input/PlayerInput.h"

namespace Velmora {
namespace {

void SwitchEveryPlayerTo(std::string_view map) {
    for (PlayerInput* player : PlayerInput::All())
        player->SwitchCurrentActionMap(map);
}

} // namespace

std::string GameInput::ActiveMap() {
    const auto players = PlayerInput::All();
    // Null both when nobody has joined and when the first player has no current map; callers get
    // an empty string either way.
    const InputActionMap* map = players.empty() ? nullptr : players.front()->currentActionMap();
    return map ? map->name : std::string();
}

std::string GameInput::ActiveSchema() {
    const auto players = PlayerInput::All();
    return players.empty() ? std::string() : players.front()->currentControlScheme();
}

void GameInput::SwitchToMatchEngine() {
    SwitchEveryPlayerTo(MatchEngineMap);
}

void GameInput::SwitchToUI() {
    SwitchEveryPlayerTo(UIMap);
}

} // namespace Velmora
