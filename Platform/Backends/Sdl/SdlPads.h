#pragma once

#include <map>
#include <memory>

#include "Platform/Input/DeviceEvent.h"

union SDL_Event;

namespace Velmora {

/// Opens gamepads and plain joysticks as they are plugged in, and turns what they do into device events.
class SdlPads {
public:
    SdlPads();

    /// Ignores events of other devices.
    void Handle(const SDL_Event& event);

private:
    struct Pad {
        Device device;
        std::shared_ptr<void> handle;
        Vector2 leftStick;
        Vector2 rightStick;
    };

    void Open(int deviceIndex);
    void Close(int id);
    void MoveAxis(int id, bool asGamepad, int axis, int value);
    void SetButton(int id, bool asGamepad, Control control, bool down);
    /// SDL reports a gamepad as a joystick too; each pad answers in one of the two roles only.
    Pad* Find(int id, bool asGamepad);

    std::map<int, Pad> pads;
};

} // namespace Velmora
