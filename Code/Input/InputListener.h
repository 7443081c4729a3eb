#pragma once

#include <functional>
#include <map>

#include "Platform/Input/PlayerInput.h"

namespace Velmora::Input {

/// Receives one player's actions of one map. All listeners share a registry, which offers each action to the
/// newest handler first.
class InputListener {
public:
    static constexpr int MAX_CONTROLLER = 4;

    /// Returns true to consume the action, false to leave it to older handlers.
    using InputEntry = std::function<bool(const CallbackContext&)>;

    InputListener(std::string actionMap, int playerIndex, int layer = 0);
    InputListener(const InputListener&) = delete;
    InputListener& operator=(const InputListener&) = delete;
    virtual ~InputListener() { Clear(); }

    /// Empty when there is no such player, and then the listener does nothing.
    Ref<Velmora::PlayerInput> PlayerInput;

    /// One handler for each id.
    void RegisterAction(std::string_view actionId, InputEntry callback);
    void Clear();

    /// The entries of the shared registry, for all actions together.
    static std::size_t HandlerCount();

private:
    static void InputCallback(const CallbackContext& context);

    std::string actionMap;
    std::map<std::string, std::shared_ptr<InputEntry>> myRegistrations;
};

} // namespace Velmora::Input

namespace Velmora {
using Input::InputListener;
} // namespace Velmora
