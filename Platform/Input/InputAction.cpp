#include "Platform/Input/InputAction.h"

namespace Velmora {

void InputAction::Handle(const DeviceEvent& event, std::string_view scheme) {
    for (const InputBinding& binding : definition.bindings) {
        if (!binding.Answers(event.device, event.control))
            continue;
        const Vector2 value = binding.ValueOn(event.device);
        // Letting go counts in every scheme, or a key held while another device took over would stick.
        if (value == Vector2{} ? event.device == driver : binding.CountsIn(scheme)) {
            driver = event.device;
            SetValue(value);
            return;
        }
    }
}

void InputAction::SetValue(Vector2 value) {
    const Vector2 before = std::exchange(current, value);
    const bool wentDown = value.x >= DeviceEvent::PressPoint && before.x < DeviceEvent::PressPoint;
    if (definition.type == InputActionType::Button ? wentDown : value != before)
        performed.Invoke(CallbackContext{this, value});
}

} // namespace Velmora
