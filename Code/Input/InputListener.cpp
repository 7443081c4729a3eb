/*
 * Routes platform input actions to handlers through one registry that all listeners share. The
 * registry holds weak pointers, while each listener owns its handlers, so a handler expires when
 * its listener is cleared or destroyed. The first registration of an id hooks the common callback
 * into the action, and that callback then offers each event to the handlers in turn.
 */
#include "Code/Input/InputListener.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/ResetHook.h"

namespace Velmora::Input {
namespace {

/// By action id, oldest handler first. The listeners own the handlers.
std::map<std::string, std::vector<std::weak_ptr<InputListener::InputEntry>>, std::less<>> registeredActions;
const ResetHook reset{[] { registeredActions.clear(); }};

} // namespace

InputListener::InputListener(std::string actionMap, int playerIndex, int /*layer*/) : actionMap(std::move(actionMap)) {
    Log::Info("[InputListener] Player: {}", playerIndex);
    if (playerIndex < 0 || playerIndex >= MAX_CONTROLLER)
        Log::Error("[InputListener] Maximum {} players allowed to join the game.", MAX_CONTROLLER);

    const auto players = Velmora::PlayerInput::All();
    // The index is checked against the players present, so one below MAX_CONTROLLER can still find
    // nobody: index 2 with two players leaves PlayerInput empty.
    if (playerIndex >= 0 && playerIndex < std::ssize(players))
        PlayerInput = players[playerIndex];
}

void InputListener::RegisterAction(std::string_view actionId, InputEntry callback) {
    if (!PlayerInput)
        return;

    InputActionMap* map = PlayerInput->FindActionMap(actionMap);
    InputAction* action = map ? map->FindAction(actionId) : nullptr;
    if (!action)
        return Log::Warning("[InputListener] Action Id is not found {}", actionId);

    // Clear keeps an id in the map even when its list is empty, so registering that id again does
    // not add the callback a second time.
    const auto [handlers, isNew] = registeredActions.try_emplace(std::string(actionId));
    if (isNew) {
        action->performed.Add(InputCallback);
        Log::Info("[{}] Listening...", actionId);
    }
    auto entry = std::make_shared<InputEntry>(std::move(callback));
    handlers->second.push_back(entry);
    // A second handler for the same id replaces this listener's first, whose registry entry then
    // expires. Dispatch skips it, but HandlerCount includes it until some listener calls Clear.
    myRegistrations[handlers->first] = std::move(entry);
}

void InputListener::Clear() {
    // Ownership is dropped first, so that this listener's own entries have expired when the
    // registry is swept below.
    myRegistrations.clear();
    for (auto& [id, handlers] : registeredActions)
        std::erase_if(handlers, [](const auto& handler) { return handler.expired(); });
}

std::size_t InputListener::HandlerCount() {
    std::size_t count = 0;
    for (const auto& [id, handlers] : registeredActions)
        count += handlers.size();
    return count;
}

void InputListener::InputCallback(const CallbackContext& context) {
    // The key must equal the action's name, or at() throws.
    const auto& handlers = registeredActions.at(context.action->name());

    // A handler may register or clear listeners, so this dispatch walks a copy. It skips one that was cleared
    // meanwhile, whose owner may be gone.
    const std::vector newestFirst(handlers.rbegin(), handlers.rend());
    // With A, B and C registered in that order, C is asked first, and B only if C returns false.
    // The locked pointer keeps a handler alive while it runs, even if it clears its own listener.
    for (const auto& handler : newestFirst)
        if (const auto entry = handler.lock(); entry && (*entry)(context))
            return;
}

} // namespace Velmora::Input
