#include "Platform/Widgets/OnScreenStick.h"

#include "Platform/Input/Devices.h"

namespace Velmora {

void OnScreenStick::OnPointerDown(const PointerEvent& event) {
    if (thumb)
        return;
    thumb = event.device;
    landing = ToLocal(event.position);
    restingPlace = base->anchoredPosition;
    base->anchoredPosition += landing - ToLocal(base->ScreenCenter());
}

void OnScreenStick::OnDrag(const PointerEvent& event) {
    if (thumb == event.device)
        Tilt(ClampLength((ToLocal(event.position) - landing) / reach, 1));
}

void OnScreenStick::OnPointerUp(const PointerEvent& event) {
    if (thumb == event.device)
        LetGo();
}

void OnScreenStick::LetGo() {
    if (!std::exchange(thumb, std::nullopt))
        return;
    base->anchoredPosition = restingPlace;
    Tilt({});
}

void OnScreenStick::Tilt(Vector2 tilt) const {
    knob->anchoredPosition = tilt * reach;
    Devices::Push({{.kind = DeviceKind::XInputPad, .onScreen = true}, Control::LeftStick, tilt});
}

} // namespace Velmora
