/*
 * Sends one random gamepad event, then rests for a random time of up to 0.15 real seconds; calls
 * that come sooner do nothing.
 */
#include "Tools/MatchSim/RandomUser.h"

#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"

namespace Velmora::Tools {

namespace {

// The stick stands here twice, which gives it two draws in nine against one for each button.
constexpr Control Controls[] = {Control::LeftStick,    Control::LeftStick,  Control::ButtonSouth,
                                Control::ButtonEast,   Control::ButtonWest, Control::ButtonNorth,
                                Control::LeftShoulder, Control::DpadLeft,   Control::DpadRight};
constexpr float LongestRest = 0.15F; ///< Real seconds between two moves.

} // namespace

void RandomUser::Update() {
    if (Time::UnscaledNow() < nextMove)
        return;
    nextMove = Time::UnscaledNow() + random.Range(0.0F, LongestRest);

    const Device pad = Device::Gamepad();
    const Control control = Controls[random.Range(0, static_cast<int>(std::size(Controls)))];
    if (control == Control::LeftStick)
        Devices::Push({pad, control, ClampLength(Vector2{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)}, 1)});
    else if (Devices::IsHeld(control))
        Devices::Release(pad, control);
    else
        Devices::Press(pad, control);
}

} // namespace Velmora::Tools
