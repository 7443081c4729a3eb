/*
 * Shows the hints that suit the input device in use and hides the other sets. OnEnable starts from
 * the active control scheme; after that the device events of each frame decide, and Show does its
 * work only when the answer changes.
 */
#include "Scripts/UI/NoxUIDeviceHints.h"

#include "Code/GameInput.h"
#include "Platform/Input/Devices.h"

namespace Velmora {
namespace {

void SetActive(std::span<const Ref<SceneObject>> objects, bool value) {
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(value);
}

} // namespace

void NoxUIDeviceHints::OnEnable() {
    const std::string scheme = GameInput::ActiveSchema();
    Show(scheme == "Touch" ? Hands::Touch : scheme == "Keyboard&Mouse" ? Hands::Keyboard : Hands::Gamepad);
}

// The control scheme will not do from here on: it turns to touch when a mouse works the on-screen buttons.
void NoxUIDeviceHints::OnFrame() {
    for (const DeviceEvent& event : Devices::EventsThisFrame()) {
        if (event.device.onScreen || event.device.kind == DeviceKind::Mouse)
            continue;
        // The mouse is already skipped, so a pointer that gets here counts as touch.
        if (event.device.IsPointer())
            Show(Hands::Touch);
        else
            Show(event.device.kind == DeviceKind::Keyboard ? Hands::Keyboard : Hands::Gamepad);
    }
}

void NoxUIDeviceHints::Show(Hands hands) {
    // Nothing is stored in shown at first, so the first call goes through whatever the device.
    if (std::exchange(shown, hands) == hands)
        return;
    SetActive(forTouch, hands == Hands::Touch);
    SetActive(forKeyboard, hands == Hands::Keyboard);
    SetActive(forGamepad, hands == Hands::Gamepad);
    for (const Ref<SceneObject>& controls : thumbSized)
        controls->SetLocalScale(Vector3(hands == Hands::Touch ? 1 : scaleWithoutTouch));
}

} // namespace Velmora
