/*
 * Empties SDL's event queue on each poll and passes what it finds to Devices as presses, releases
 * and positions. Keys, mouse and fingers are handled here, and events of no known kind go on to
 * SdlPads. The finger slots are the state kept between events: they give each touch a small,
 * steady number until it lifts or the window loses the focus.
 */
#include "Platform/Backends/Sdl/SdlInput.h"

#include <SDL.h>

#include "Platform/Backends/Sdl/SdlWindow.h"
#include "Platform/Core/Screen.h"
#include "Platform/Input/Devices.h"

namespace Velmora {
namespace {

// Holds only while Control lists its letters and digits in SDL's order: C is two steps after A in
// both.
Control Offset(Control first, int steps) {
    return static_cast<Control>(ToInt(first) + steps);
}

/// By place rather than by letter, so that the controls lie under the same fingers on every layout.
std::optional<Control> KeyControl(SDL_Scancode key) {
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z)
        return Offset(Control::A, key - SDL_SCANCODE_A);
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9)
        return Offset(Control::Digit1, key - SDL_SCANCODE_1);
    // SDL numbers 0 after 9, so it falls outside the range above.
    switch (key) {
    case SDL_SCANCODE_0: return Control::Digit0;
    case SDL_SCANCODE_UP: return Control::UpArrow;
    case SDL_SCANCODE_DOWN: return Control::DownArrow;
    case SDL_SCANCODE_LEFT: return Control::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Control::RightArrow;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Control::Enter;
    case SDL_SCANCODE_ESCAPE:
    // Android's back button arrives as this key.
    case SDL_SCANCODE_AC_BACK: return Control::Escape;
    case SDL_SCANCODE_SPACE: return Control::Space;
    case SDL_SCANCODE_TAB: return Control::Tab;
    case SDL_SCANCODE_BACKSPACE: return Control::Backspace;
    case SDL_SCANCODE_F1: return Control::F1;
    case SDL_SCANCODE_F2: return Control::F2;
    case SDL_SCANCODE_F3: return Control::F3;
    default: return std::nullopt;
    }
}

std::optional<Control> MouseControl(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return Control::Press;
    case SDL_BUTTON_RIGHT: return Control::RightPress;
    case SDL_BUTTON_MIDDLE: return Control::MiddlePress;
    default: return std::nullopt;
    }
}

void SetButton(Device device, std::optional<Control> control, bool down) {
    if (control)
        (down ? Devices::Press : Devices::Release)(device, *control);
}

} // namespace

SdlInput::SdlInput(const SdlWindow& window) : window(window) {
    Devices::Connect(Device::Keyboard());
    Devices::Connect(Device::Mouse());
}

void SdlInput::PollDevices() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Runtime::Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends repeats, which must not count as new presses. Repeated letters still
        // arrive as SDL_TEXTINPUT.
        if (!event.key.repeat)
            SetButton(Device::Keyboard(), KeyControl(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        return;
    case SDL_TEXTINPUT: return Devices::Type(event.text.text);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_WINDOWEVENT:
        // SDL itself lets go of the keys and the pads.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            // The button may come up while another window has the focus, and the press would then
            // never end.
            Devices::Release(Device::Mouse(), Control::Press);
            LetGoOfFingers();
        }
        return;
    default: return pads.Handle(event);
    }
}

void SdlInput::HandleMouse(const SDL_Event& event) const {
    const Device mouse = Device::Mouse();
    if (event.type == SDL_MOUSEWHEEL) {
        // SDL reports no end to a wheel's turn, so each turn is let go at once.
        Devices::Push({mouse, Control::Wheel, {event.wheel.preciseX, event.wheel.preciseY}});
        Devices::Release(mouse, Control::Wheel);
    } else if (event.type == SDL_MOUSEMOTION) {
        Devices::Push({mouse, Control::Position, window.ToScreenPoint(event.motion.x, event.motion.y)});
    } else {
        // The position goes first, so that the press lands where the click was made.
        Devices::Push({mouse, Control::Position, window.ToScreenPoint(event.button.x, event.button.y)});
        SetButton(mouse, MouseControl(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    const std::optional<FingerId> id = FingerId{event.touchId, event.fingerId};
    auto slot = std::ranges::find(fingers, id);
    if (slot == fingers.end()) {
        // A finger forgotten by LetGoOfFingers may still move or lift; it counts again only once
        // it comes down anew.
        if (event.type != SDL_FINGERDOWN)
            return;
        // With fingers 0 and 1 down, lifting 0 empties its slot and 1 keeps its number; the next
        // finger becomes 0. The list grows only when no slot is empty.
        slot = std::ranges::find(fingers, std::optional<FingerId>());
        if (slot == fingers.end())
            slot = fingers.emplace(slot);
    }
    const Device finger = Device::Finger(static_cast<int>(slot - fingers.begin()));
    const bool isDown = event.type != SDL_FINGERUP;
    *slot = isDown ? id : std::nullopt;
    // SDL gives a share of the window with y down. On a screen of 1280 by 720, (0.25, 0.25)
    // becomes (320, 540).
    Devices::Push({finger, Control::Position, Vector2(event.x, 1 - event.y) * Screen::Size()});
    SetButton(finger, Control::Press, isDown);
}

void SdlInput::LetGoOfFingers() {
    for (int index = 0; index < std::ssize(fingers); ++index)
        if (fingers[index])
            Devices::Release(Device::Finger(index), Control::Press);
    // Done after the releases, which need the old numbers.
    fingers.clear();
}

} // namespace Velmora
