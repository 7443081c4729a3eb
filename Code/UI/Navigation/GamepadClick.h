#pragma once

#include <optional>

#include "Code/Input/InputListener.h"
#include "Platform/Core/Task.h"

namespace Velmora::UI::Navigation {

/// A shortcut: one button of the gamepad clicks the element on this object, wherever the cursor is.
class GamepadClick : public Component {
public:
    /// The action of the "UI" map that clicks.
    std::string actionMap = "Approve";

private:
    void OnEnable() override { ListenFromNextFrame(); }
    void OnDisable() override { inputListener.reset(); }

    /// The press that opened the element's panel must not click it too.
    Task<> ListenFromNextFrame();
    bool OnAction(const CallbackContext& context);

    std::optional<InputListener> inputListener;
};

} // namespace Velmora::UI::Navigation
