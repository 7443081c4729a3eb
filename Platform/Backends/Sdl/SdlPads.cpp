/*
 * Keeps one open handle for each gamepad or plain joystick, keyed by SDL's instance id, and turns
 * its events into sticks and buttons. Handle sorts the events; Open and Close change the map, and
 * the others look a pad up through Find, which drops events that arrive in the wrong role. Each
 * pad remembers both sticks, because SDL reports one axis at a time.
 */
#include "Platform/Backends/Sdl/SdlPads.h"

#include <SDL.h>

#include "Platform/Core/Log.h"
#include "Platform/Input/Devices.h"

namespace Velmora {
namespace {

// These go by place, as SdlWindow turns SDL's button labels off: the lowest button is South
// whatever is printed on it.
std::optional<Control> ButtonControl(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Control::ButtonSouth;
    case SDL_CONTROLLER_BUTTON_B: return Control::ButtonEast;
    case SDL_CONTROLLER_BUTTON_X: return Control::ButtonWest;
    case SDL_CONTROLLER_BUTTON_Y: return Control::ButtonNorth;
    case SDL_CONTROLLER_BUTTON_BACK: return Control::Select;
    case SDL_CONTROLLER_BUTTON_START: return Control::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Control::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Control::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Control::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Control::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Control::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Control::DpadRight;
    default: return std::nullopt;
    }
}

DeviceKind KindOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return DeviceKind::XInputPad;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return DeviceKind::SwitchPad;
    default: return DeviceKind::Gamepad;
    }
}

} // namespace

SdlPads::SdlPads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("[SdlPads] Gamepads cannot be used: {}", SDL_GetError());
}

void SdlPads::Handle(const SDL_Event& event) {
    switch (event.type) {
    // Here `which` is a place in SDL's current device list; in the other events it is the instance
    // id.
    case SDL_JOYDEVICEADDED: return Open(event.jdevice.which);
    case SDL_JOYDEVICEREMOVED: return Close(event.jdevice.which);
    case SDL_CONTROLLERAXISMOTION: return MoveAxis(event.caxis.which, true, event.caxis.axis, event.caxis.value);
    case SDL_JOYAXISMOTION: return MoveAxis(event.jaxis.which, false, event.jaxis.axis, event.jaxis.value);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<Control> control = ButtonControl(event.cbutton.button))
            SetButton(event.cbutton.which, true, *control, event.cbutton.state == SDL_PRESSED);
        return;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // A plain joystick has no known layout, so only its first button is used.
        if (event.jbutton.button == 0)
            SetButton(event.jbutton.which, false, Control::Trigger, event.jbutton.state == SDL_PRESSED);
        return;
    default: return;
    }
}

void SdlPads::Open(int deviceIndex) {
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL opens a device as a gamepad only if it has a mapping for it; others are tried as
    // joysticks. The shared pointer remembers which close function belongs to the handle.
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        pads[id] = {{KindOf(controller), id}, {controller, SDL_GameControllerClose}};
    else if (SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex))
        pads[id] = {Device::Joystick(id), {joystick, SDL_JoystickClose}};
    else
        return;
    Devices::Connect(pads[id].device);
}

void SdlPads::Close(int id) {
    // The extracted node keeps the handle open until Disconnect has returned, then closes it. An
    // unknown id yields an empty node.
    if (const auto removed = pads.extract(id))
        Devices::Disconnect(removed.mapped().device);
}

void SdlPads::MoveAxis(int id, bool asGamepad, int axis, int value) {
    Pad* pad = Find(id, asGamepad);
    // The axes past these are a gamepad's triggers or a joystick's extra axes, and are ignored.
    if (!pad || axis > (asGamepad ? SDL_CONTROLLER_AXIS_RIGHTY : SDL_CONTROLLER_AXIS_LEFTY))
        return;
    const bool isLeft = axis <= SDL_CONTROLLER_AXIS_LEFTY;
    Vector2& stick = isLeft ? pad->leftStick : pad->rightStick;
    // SDL's range is uneven: -32768 / 32767 falls just below -1, so it is clamped.
    const float travel = Clamp(static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    // Only one half of the stick changes, and the pair is sent whole. SDL's y grows downwards, so
    // it is negated.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX)
        stick.x = travel;
    else
        stick.y = -travel;
    Devices::Push({pad->device, isLeft ? Control::LeftStick : Control::RightStick, stick});
}

void SdlPads::SetButton(int id, bool asGamepad, Control control, bool down) {
    if (const Pad* pad = Find(id, asGamepad))
        (down ? Devices::Press : Devices::Release)(pad->device, control);
}

SdlPads::Pad* SdlPads::Find(int id, bool asGamepad) {
    const auto found = pads.find(id);
    return found != pads.end() && found->second.device.IsGamepad() == asGamepad ? &found->second : nullptr;
}

} // namespace Velmora
