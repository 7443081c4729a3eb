#pragma once

#include "Platform/Core/Enum.h"
#include "Platform/Core/Maths.h"

namespace Velmora {

/// `XInputPad` and `SwitchPad` are gamepads too: whatever is bound to `Gamepad` also answers to them.
enum class DeviceKind { Keyboard, Mouse, Pen, Touchscreen, Gamepad, XInputPad, SwitchPad, Joystick, XRController };

/// One source of input. Every finger on a touchscreen counts as a device of its own.
struct Device {
    DeviceKind kind = DeviceKind::Keyboard;
    /// Tells devices of one kind apart: the number of the pad, or of the finger.
    int index = 0;
    /// Drawn on the screen and worked by a finger, although it poses as a keyboard or a pad.
    bool onScreen = false;

    bool IsPointer() const {
        return kind == DeviceKind::Mouse || kind == DeviceKind::Pen || kind == DeviceKind::Touchscreen;
    }
    bool IsGamepad() const {
        return kind == DeviceKind::Gamepad || kind == DeviceKind::XInputPad || kind == DeviceKind::SwitchPad;
    }
    bool operator==(const Device&) const = default;

    static constexpr Device Keyboard() { return {DeviceKind::Keyboard}; }
    static constexpr Device Mouse() { return {DeviceKind::Mouse}; }
    static constexpr Device Finger(int index = 0) { return {DeviceKind::Touchscreen, index}; }
    static constexpr Device Gamepad(int index = 0) { return {DeviceKind::Gamepad, index}; }
    static constexpr Device Joystick(int index = 0) { return {DeviceKind::Joystick, index}; }
};

/// Everything on a device that can be pressed or moved.
enum class Control {
    // clang-format off
    // Keys. The letters and the digits run in order.
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow, Enter, Escape, Space, Tab, Backspace, F1, F2, F3,
    // Pointers. `Position` is a screen point in pixels; `Press` is the left button, the pen's tip or the finger.
    Position, Press, RightPress, MiddlePress, Wheel,
    // Pads and joysticks. A stick reads -1..1 with y up; a joystick has `LeftStick` and `Trigger`.
    LeftStick, RightStick, DpadUp, DpadDown, DpadLeft, DpadRight,
    ButtonSouth, ButtonEast, ButtonWest, ButtonNorth, LeftShoulder, RightShoulder, Start, Select, Trigger,
    // Tracked controllers.
    Orientation,
    // clang-format on
};

template <>
inline constexpr int enumLimit<Control> = ToInt(Control::Orientation);

/// A control took a new value. Buttons and keys use `value.x`: 1 is down and 0 is up.
struct DeviceEvent {
    static constexpr float PressPoint = 0.5F;

    Device device;
    Control control = Control::Press;
    Vector2 value;

    bool IsPressed() const { return value.x >= PressPoint; }
};

} // namespace Velmora
