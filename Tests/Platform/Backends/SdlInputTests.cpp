/*
 * Pushes SDL events at an offscreen window and reads the outcome through the device layer. The
 * fixture runs one frame after pushing a batch, so the events of a batch count as falling within
 * the same frame. Pads are simulated with SDL's virtual joysticks instead of pushed events.
 */
#include <SDL.h>

#include "Platform/Backends/Sdl/SdlInput.h"
#include "Platform/Backends/Sdl/SdlWindow.h"
#include "Platform/Input/Devices.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

class WindowInput : public RuntimeFixture {
protected:
    WindowInput() {
        runtime.Install<Devices>();
        // Devices come first, then the window, which the input is built on.
        runtime.Install<SdlInput>(runtime.Install<SdlWindow>(WindowOptions{.size = {200, 100}, .offscreen = true}));
        RunFrames(1);
    }

    void Send(std::initializer_list<SDL_Event> events) {
        // Taken by value because SDL wants a pointer to a non-const event, and the list's elements
        // are const.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        RunFrames(1);
    }

    // SDL gives finger positions as fractions of the window, counted from the top left.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x = 0, float y = 0) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }
};

TEST_F(WindowInput, ATapWithinOneFrameIsNotLost) {
    Send({{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_D}}},
          {.key = {.type = SDL_KEYUP, .keysym = {SDL_SCANCODE_D}}}});

    EXPECT_TRUE(Devices::WasPressedThisFrame(Control::D));
    EXPECT_FALSE(Devices::IsHeld(Control::D));
}

TEST_F(WindowInput, PointersCountFromTheBottomLeftAndMinimisingLetsGoOfThem) {
    // Heights are flipped in a window 100 high, so the mouse's y of 10 becomes 90. Lifting finger
    // 70 frees slot 0, which finger 95 then takes at (50, 50), while finger 90 keeps slot 1 at
    // (100, 75).
    Send({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 10}},
          Finger(SDL_FINGERDOWN, 70),
          Finger(SDL_FINGERDOWN, 90, 0.5F, 0.25F),
          Finger(SDL_FINGERUP, 70),
          Finger(SDL_FINGERDOWN, 95, 0.25F, 0.5F)});

    EXPECT_EQ(Devices::Value(Device::Mouse(), Control::Position), Vector2(30, 90));
    EXPECT_EQ(Devices::Value(Device::Finger(0), Control::Position), Vector2(50, 50));
    EXPECT_EQ(Devices::Value(Device::Finger(1), Control::Position), Vector2(100, 75));
    EXPECT_TRUE(Devices::IsHeld(Control::Press));

    // The finger's later motion must not bring back the press that minimising let go.
    Send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}, Finger(SDL_FINGERMOTION, 90)});
    EXPECT_FALSE(Devices::IsHeld(Control::Press));
}

TEST_F(WindowInput, APadCanBePluggedInAndPulledOutWithAButtonHeld) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    // This frame lets the input notice and open the pad; SDL finds a joystick by instance ID just
    // when it is open.
    RunFrames(1);
    const Device pad = Device::Gamepad(SDL_JoystickGetDeviceInstanceID(index));
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad.index);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's vertical axis grows downwards, so its minimum is expected as +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    RunFrames(1);

    EXPECT_TRUE(Devices::IsHeld(Control::ButtonSouth));
    EXPECT_FALSE(Devices::IsHeld(Control::Trigger));
    EXPECT_NEAR(Devices::Value(pad, Control::LeftStick).y, 1, 0.01F);

    // The button was never released, so pulling the pad out has to clear it.
    SDL_JoystickDetachVirtual(index);
    RunFrames(1);
    EXPECT_THAT(Devices::HeldControls(), testing::IsEmpty());
    EXPECT_FALSE(Devices::IsConnected(DeviceKind::Gamepad));
}

TEST_F(WindowInput, ClosingTheWindowAsksToQuit) {
    Send({{.type = SDL_QUIT}});
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

} // namespace
} // namespace Velmora::Testing
