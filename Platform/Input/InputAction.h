#pragma once

#include "Platform/Core/Signal.h"
#include "Platform/Input/InputActionAsset.h"

namespace Velmora {

class InputAction;

/// One performance of an action.
struct CallbackContext {
    const InputAction* action = nullptr;
    Vector2 value;

    /// A button's value: 1 while down, 0 when released.
    float ReadFloat() const { return value.x; }
    Vector2 ReadVector2() const { return value; }
    bool IsPressed() const { return value.x >= DeviceEvent::PressPoint; }
};

/// A named thing that the player can do, whichever control does it.
class InputAction {
public:
    explicit InputAction(InputActionDefinition definition) : definition(std::move(definition)) {}

    Signal<const CallbackContext&> performed;

    const std::string& name() const { return definition.name; }
    const InputActionDefinition& Definition() const { return definition; }
    Vector2 value() const { return current; }

    /// Follows a control that changed while the given control scheme is in use.
    void Handle(const DeviceEvent& event, std::string_view scheme);
    /// Returns to rest as if its control had been let go.
    void Release() { SetValue({}); }

private:
    void SetValue(Vector2 value);

    InputActionDefinition definition;
    Vector2 current;
    /// The device that last moved the action off its rest.
    Device driver;
};

} // namespace Velmora
