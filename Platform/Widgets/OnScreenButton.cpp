#include "Platform/Widgets/OnScreenButton.h"

#include "Platform/Input/Devices.h"

namespace Velmora {

void OnScreenButton::SetFingers(int count) {
    constexpr Device Keys{.kind = DeviceKind::Keyboard, .onScreen = true};
    fingers = count;
    if (fingers > 0)
        Devices::Press(Keys, key);
    else
        Devices::Release(Keys, key);
    if (pressMark)
        pressMark->SetActive(fingers > 0);
}

} // namespace Velmora
