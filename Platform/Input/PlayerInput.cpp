/*
 * Keeps the list of enabled players and routes events to the actions of each player's current map.
 * `SetActions` builds the maps and selects one; `Devices` then calls `CheckInitialState` before a
 * frame's events and `Handle` for each delivered event. A switch of maps sets `mapIsNew`, which
 * the next `CheckInitialState` uses up.
 */
#include "Platform/Input/PlayerInput.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Input/Devices.h"

namespace Velmora {
namespace {

std::vector<PlayerInput*> players;
const ResetHook reset{[] { players.clear(); }};

} // namespace

std::span<PlayerInput* const> PlayerInput::All() {
    return players;
}

void PlayerInput::SetActions(std::shared_ptr<const InputActionAsset> actions, std::string_view defaultMap) {
    asset = std::move(actions);
    // Cleared along with the maps, since it points into them; the switch below then has no old map
    // to release.
    current = nullptr;
    maps.clear();
    if (!asset)
        return;
    for (const InputMapDefinition& map : asset->maps)
        maps.emplace_back(map);
    if (!asset->controlSchemes.empty())
        scheme = asset->controlSchemes.front().name;
    SwitchCurrentActionMap(defaultMap);
}

InputActionMap* PlayerInput::FindActionMap(std::string_view name) {
    const auto found = std::ranges::find(maps, name, &InputActionMap::name);
    return found == maps.end() ? nullptr : &*found;
}

void PlayerInput::SwitchCurrentActionMap(std::string_view name) {
    InputActionMap* next = FindActionMap(name);
    if (!next)
        return Log::Error("[PlayerInput] There is no action map \"{}\".", name);
    if (next == current)
        return;

    mapIsNew = true;
    // The new map is current before the old one is released, so handlers of these releases already
    // see it.
    if (InputActionMap* old = std::exchange(current, next))
        for (InputAction& action : old->actions)
            action.Release();
}

void PlayerInput::OnEnable() {
    players.push_back(this);
}

void PlayerInput::OnDisable() {
    std::erase(players, this);
}

void PlayerInput::CheckInitialState() {
    if (!std::exchange(mapIsNew, false))
        return;
    for (InputAction& action : current->actions)
        if (action.Definition().initialStateCheck)
            for (const DeviceEvent& held : Devices::HeldControls())
                action.Handle(held, scheme);
}

void PlayerInput::Handle(const DeviceEvent& event) {
    if (!current)
        return;
    // Changes the scheme before the actions see the event, so the first press on another device
    // already counts. A release leaves the scheme alone.
    if (const ControlScheme* used = asset->SchemeOf(event.device); used && event.value != Vector2{})
        scheme = used->name;

    InputActionMap* map = current;
    for (InputAction& action : map->actions)
        if (map == current) // A handler may switch maps, and then the rest of the old one is deaf.
            action.Handle(event, scheme);
}

} // namespace Velmora
