/*
 * Shakes the game with random input, frame by frame, to see how it bears it. Each device in the
 * list draws for itself whether to be unplugged and whether to act, so several can act in one
 * frame. Controls may stay held from frame to frame, which is why LetGo should follow the last
 * Update. All draws come from one seeded generator.
 */
#include "Tools/ScreenTour/Monkey.h"

#include "Platform/Core/Screen.h"
#include "Platform/Input/Devices.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Selectable.h"

namespace Velmora::Tools {
namespace {

using enum Control;

// Update and LetGo both walk this list, so a device added here is also released at the end.
constexpr Device AllDevices[] = {Device::Keyboard(), Device::Mouse(),    Device::Finger(0),      Device::Finger(1),
                                 Device::Gamepad(),  Device::Joystick(), {DeviceKind::XInputPad}};
constexpr Control Keys[] = {A,       C,         D,         Q,          S,     W,      X,     Z, Digit1,
                            UpArrow, DownArrow, LeftArrow, RightArrow, Enter, Escape, Space, F1};
constexpr Control PadButtons[] = {DpadUp,     DpadDown,    DpadLeft,     DpadRight,     ButtonSouth, ButtonEast,
                                  ButtonWest, ButtonNorth, LeftShoulder, RightShoulder, Start,       Select};

/// The chances, each frame, that a device does something and that it is unplugged.
constexpr float Restlessness = 0.06F;
// For each device, one frame in a thousand on average.
constexpr float UnplugChance = 0.001F;
constexpr float Evens = 0.5F;

template <class Range>
auto AnyOf(const Range& choices, RandomGenerator& random) {
    // The upper end is excluded, so the index stays within bounds; the range must not be empty.
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

} // namespace

void Monkey::Update() {
    for (const Device device : AllDevices) {
        // An unplugged device is not skipped: it may still send an event in the same frame.
        if (random.Value() < UnplugChance)
            Devices::Disconnect(device);
        if (random.Value() >= Restlessness)
            continue;

        // Pads and the joystick come last: half their turns tilt the stick, the others work a
        // button, which for the joystick is Trigger.
        if (device.IsPointer())
            Point(device);
        else if (device.kind == DeviceKind::Keyboard)
            Work(device, AnyOf(Keys, random));
        else if (random.Value() < Evens)
            Devices::Push({device, LeftStick, AnyTilt()});
        else
            Work(device, device.IsGamepad() ? AnyOf(PadButtons, random) : Trigger);
    }
}

void Monkey::LetGo() {
    for (const Device device : AllDevices)
        Devices::Disconnect(device);
}

/// Taps the control, or leaves it held until its next turn.
void Monkey::Work(Device device, Control control) {
    if (random.Value() < Evens)
        Devices::Tap(device, control);
    else
        Devices::Push({device, control, {1 - Devices::Value(device, control).x, 0}});
}

void Monkey::Point(Device pointer) {
    // The position goes first, so that the press that follows lands on the new point.
    Devices::Push({pointer, Position, AnyPoint()});
    Work(pointer, Press);
    if (pointer.kind == DeviceKind::Mouse && random.Value() < Evens)
        Devices::Push({pointer, Wheel, AnyTilt()});
}

/// Half the time it aims at a control, covered or not, since blind pokes seldom hit one.
Vector2 Monkey::AnyPoint() {
    std::vector<Vector2> targets;
    for (const Component* component : Scenes::Components())
        if (component->IsActiveAndEnabled() && dynamic_cast<const Selectable*>(component))
            targets.push_back(PlacementOf(component->Object()).ScreenBounds().Center());
    // With no targets the second draw is skipped, so what is on the screen also shifts the later
    // random numbers.
    if (!targets.empty() && random.Value() < Evens)
        return AnyOf(targets, random);
    return Screen::Size() * Vector2{random.Value(), random.Value()};
}

} // namespace Velmora::Tools
