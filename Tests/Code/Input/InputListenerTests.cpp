/*
 * Queues device events and checks which named actions reach the listeners, with what values and in
 * what order. The handlers run when a frame does, so a test pushes events, calls NextFrame and
 * compares the lines that the handlers wrote to heard. A handler that returns true keeps the
 * action from older listeners; the current map and the player index decide whether it is called at
 * all.
 */
#include "Code/Input/InputListener.h"

#include "Code/GameInput.h"
#include "Input/Engine.h"
#include "Platform/Input/Devices.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Device Keys = Device::Keyboard();
constexpr Device Pad = Device::Gamepad();

class InputTest : public RuntimeFixture {
protected:
    InputTest() {
        runtime.Install<Devices>();
        Spawn<PlayerInput>().SetActions(Engine::Asset(), GameInput::MatchEngineMap);
    }

    InputListener& Listen(const std::string& map = "MatchEngine") { return listeners.emplace_back(map, 0); }

    /// Notes every performance of these actions as "Name x,y".
    void Record(std::initializer_list<const char*> actions, const std::string& map = "MatchEngine") {
        InputListener& listener = Listen(map);
        for (const char* action : actions)
            listener.RegisterAction(action, [this](const CallbackContext& context) {
                heard.push_back(
                    fmt::format("{} {:.2g},{:.2g}", context.action->name(), context.value.x, context.value.y));
                return false;
            });
    }

    InputListener& OnPause(
        std::string name, bool consumes, std::function<void()> also = [] {}) {
        InputListener& listener = Listen();
        listener.RegisterAction("Pause", [=, this](const CallbackContext&) {
            also();
            heard.push_back(name);
            return consumes;
        });
        return listener;
    }

    // Moves the notes out, so the next call reports the events of its own frame alone.
    std::vector<std::string> NextFrame() {
        RunFrames(1);
        return std::exchange(heard, {});
    }

    std::vector<std::string> PressPause() {
        Devices::Tap(Pad, Control::Start);
        return NextFrame();
    }

    // A deque keeps the references returned by Listen valid while more listeners are appended,
    // which a vector would not.
    std::deque<InputListener> listeners;
    std::vector<std::string> heard;
};

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    Record({"Tackle", "Cross", "ThroughtPass"});
    Devices::Tap(Keys, Control::A);
    Devices::Tap(Keys, Control::W);
    // A drives both Tackle and Cross, which report press and release; W drives ThroughtPass, which
    // reports the press alone.
    EXPECT_THAT(NextFrame(), ElementsAre("Tackle 1,0", "Cross 1,0", "Tackle 0,0", "Cross 0,0", "ThroughtPass 1,0"));
    EXPECT_FALSE(Devices::IsHeld(Control::A));
    // Takes the press away from later readers: the next query for A is false, while W still
    // answers true.
    EXPECT_TRUE(Devices::TakePress(Control::A));
    EXPECT_FALSE(Devices::WasPressedThisFrame(Control::A));
    EXPECT_TRUE(Devices::WasPressedThisFrame(Control::W));
    NextFrame();
    EXPECT_FALSE(Devices::WasPressedThisFrame(Control::W));
}

TEST_F(InputTest, TheArrowsActAsOneStickAndARestingStickIsSilent) {
    Record({"Move"});
    Devices::Press(Keys, Control::UpArrow);
    Devices::Press(Keys, Control::LeftArrow);
    // A tilt of 0.1 counts as rest: it neither moves the player nor switches the scheme to the
    // gamepad.
    Devices::Push({Pad, Control::LeftStick, {0.1F, 0}});
    Devices::Release(Keys, Control::UpArrow);
    Devices::Press(Keys, Control::RightArrow);
    // Up and left together are scaled to length 1, hence 0.71; left and right together cancel out.
    EXPECT_THAT(NextFrame(), ElementsAre("Move 0,1", "Move -0.71,0.71", "Move -1,0", "Move 0,0"));
    EXPECT_EQ(GameInput::ActiveSchema(), "Keyboard&Mouse");
}

TEST_F(InputTest, EveryDeviceSelectsItsSchemeAndActsOnce) {
    Record({"Move", "Pass"});
    // A true third field in the device gives the Touch scheme whatever the kind. The keyboard
    // comes last and has to win the scheme back.
    const struct {
        DeviceEvent event;
        const char* scheme;
        const char* action;
    } cases[] = {
        {{Pad, Control::ButtonSouth, {1, 0}}, "Gamepad", "Pass 1,0"},
        {{{DeviceKind::XInputPad}, Control::ButtonSouth, {1, 0}}, "XBoxController", "Pass 1,0"},
        {{Device::Joystick(), Control::LeftStick, {0, -1}}, "Joystick", "Move 0,-1"},
        {{{DeviceKind::Keyboard, 0, true}, Control::S, {1, 0}}, "Touch", "Pass 1,0"},
        {{{DeviceKind::XInputPad, 0, true}, Control::LeftStick, {0.5F, 0}}, "Touch", "Move 0.5,0"},
        {{Keys, Control::S, {1, 0}}, "Keyboard&Mouse", "Pass 1,0"},
    };
    for (const auto& [event, scheme, action] : cases) {
        Devices::Push(event);
        EXPECT_THAT(NextFrame(), ElementsAre(action)) << scheme;
        EXPECT_EQ(GameInput::ActiveSchema(), scheme);
        // Brings the control to rest and drops the notes of that frame, so the next case starts
        // from nothing held.
        Devices::Release(event.device, event.control);
        NextFrame();
    }
}

TEST_F(InputTest, NothingSticksWhenAnotherDeviceTakesOverOrAPadIsUnplugged) {
    Record({"Move"});
    Devices::Press(Keys, Control::UpArrow);
    Devices::Tap(Device::Finger(), Control::Press);
    // The finger has already ended the held arrow, so this release must not add a second zero.
    Devices::Release(Keys, Control::UpArrow);
    EXPECT_THAT(NextFrame(), ElementsAre("Move 0,1", "Move 0,0"));

    Devices::Push({Pad, Control::LeftStick, {1, 0}});
    Devices::Disconnect(Pad);
    EXPECT_THAT(NextFrame(), ElementsAre("Move 1,0", "Move 0,0"));
    EXPECT_FALSE(Devices::IsConnected(DeviceKind::Gamepad));
}

TEST_F(InputTest, OnlyTheCurrentMapActsAndAHeldStickCarriesOnAfterTheMenus) {
    Record({"Move", "Pass"});
    Record({"Submit"}, "UI");
    Devices::Push({Pad, Control::LeftStick, {1, 0}});
    NextFrame();

    GameInput::SwitchToUI();
    Devices::Press(Pad, Control::ButtonSouth);
    // Leaving the map sends a zero for the held stick, and the button that means Pass in the match
    // map is now Submit.
    EXPECT_THAT(NextFrame(), ElementsAre("Move 0,0", "Submit 1,0"));
    EXPECT_EQ(GameInput::ActiveMap(), "UI");

    GameInput::SwitchToMatchEngine();
    Devices::Release(Pad, Control::ButtonSouth);
    // The stick reports again without a new event, while the button release brings no Pass.
    EXPECT_THAT(NextFrame(), ElementsAre("Move 1,0"));
}

TEST_F(InputTest, TheNewestHandlerComesFirstAndMayConsume) {
    OnPause("old", false);
    InputListener& greedy = OnPause("greedy", true);
    OnPause("new", false);
    // The greedy handler consumes the press, so the oldest one hears nothing until greedy is
    // cleared.
    EXPECT_THAT(PressPause(), ElementsAre("new", "greedy"));
    greedy.Clear();
    EXPECT_THAT(PressPause(), ElementsAre("new", "old"));
}

TEST_F(InputTest, RegisteringAndClearingDoNotDisturbARunningDispatch) {
    OnPause("first", false);
    OnPause("second", false);
    OnPause("third", false, [this] {
        // Clears the listener whose handler is running. That handler still reads its captured name
        // afterwards, so the dispatch must keep it alive.
        listeners[2].Clear();
        OnPause("late", false);
    });
    EXPECT_THAT(PressPause(), ElementsAre("third", "second", "first"));
    EXPECT_THAT(PressPause(), ElementsAre("late", "second", "first"));
}

TEST_F(InputTest, AnAbsentPlayerIsSilentAndBadRequestsAreLogged) {
    InputListener absent("MatchEngine", 3);
    // emplace_back returns the new string, which is not empty, so this handler would return false
    // and not consume.
    absent.RegisterAction("Pause", [this](const CallbackContext&) { return heard.emplace_back("absent").empty(); });
    EXPECT_THAT(PressPause(), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());

    // Player indexes start at 0, so 3 is accepted and 4 would be a fifth player.
    const InputListener fifth("MatchEngine", 4);
    Listen("UI").RegisterAction("Pause", {});
    EXPECT_THAT(log.errors, ElementsAre("[InputListener] Maximum 4 players allowed to join the game."));
    EXPECT_THAT(log.warnings, ElementsAre("[InputListener] Action Id is not found Pause"));
}

} // namespace
} // namespace Velmora::Testing
