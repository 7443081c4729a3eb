/*
 * Drives the interface with simulated gamepad input and checks which element the snapping cursor
 * points at. A test builds a panel, places named elements in it, and calls Open, which registers
 * the panel for navigation and lets it appear. Hold, Flick and Tap then push device states and run
 * frames, and Pointed gives the name of the element reached. Stick states persist between calls,
 * so a test that does not let go leaves the stick tilted for whatever comes next.
 */
#include "Code/UI/GamepadInput/SnapLayer.h"
#include "Code/UI/Navigation/NavigationCategory.h"
#include "Code/UI/Navigation/NavigationGamepadInput.h"
#include "Code/UI/Utilities/InteractiveInput.h"
#include "Code/UI/Utilities/InteractiveSlider.h"
#include "Code/UI/Utilities/InteractiveToggle.h"
#include "Content/Interface/InterfaceSets.h"
#include "Content/Interface/Panels/PanelKit.h"
#include "Input/Engine.h"
#include "Platform/Core/Screen.h"
#include "Platform/Input/Devices.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Slider.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using namespace Content;
using namespace UI::GamepadInput;
using namespace UI::Navigation;
using namespace UI::Utilities;
using UI::InteractiveUIElement;
using UI::Panel;

constexpr Vector2 Right{1, 0};
constexpr Vector2 Down{0, -1};

class SnapNavigation : public RuntimeFixture {
protected:
    SnapNavigation() {
        runtime.Install<Devices>();
        runtime.Install<EventSystem>();
        Screen::Resize(1920, 1080);
        AddSnapNavigation(Player().Object());
    }

    static PlayerInput& Player() {
        auto& player = Spawn<PlayerInput>();
        player.SetActions(Engine::Asset(), "UI");
        return player;
    }

    static Panel& NewPanel() { return Ui::ScreenPanel<Panel>(SceneObject::Create("Set"), "Panel", 0); }

    template <class T = InteractiveUIElement>
    static T& Element(Ui::Node parent, const std::string& name, Vector2 place = {}) {
        return Ui::Group(parent, Ui::Center(place.x, place.y, 50, 50), name).Add<T>();
    }

    // The cursor begins on first. The 0.6 s let the panel finish appearing before a test sends any
    // input.
    void Open(Panel& panel, const Component& first, Ui::Layer layer = Ui::Layer::Menu) {
        Ui::Navigable(panel, layer, {first.Object()});
        panel.Appear();
        RunFor(0.6F);
    }

    // The stick is pushed once and keeps its value through all the frames and after them, until
    // another push changes it.
    void Hold(Vector2 stick, int frames = 1) {
        Devices::Push({Device::Gamepad(), Control::LeftStick, stick});
        RunFrames(frames);
    }

    void Flick(Vector2 stick) {
        Hold(stick);
        Hold({});
    }

    void Tap(Control button) {
        Devices::Tap(Device::Gamepad(), button);
        RunFrames(1);
    }

    static std::string_view Pointed() { return NameOf(SnapManager::Current()->Pointed()); }
};

TEST_F(SnapNavigation, APushGoesToTheBestElementWithinSixtyDegrees) {
    const auto at = [](float degrees, float distance) {
        return Vector2(std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)) * distance;
    };
    Panel& panel = NewPanel();
    auto& start = Element(Ui::View(panel), "start");
    Element(Ui::View(panel), "too wide", at(61, 50));
    Element(Ui::View(panel), "switched off", at(0, 50)).SetIsInteractable(false);
    // Of the two candidates left, this one is nearer but far aside: 200 pixels at 59.5 degrees
    // must beat 300 straight ahead. The element at 61 degrees is nearer still but outside the
    // limit, and the one at 0 degrees cannot be interacted with.
    auto& wide = Element(Ui::View(panel), "wide", at(-59.5F, 200));
    Element(Ui::View(panel), "ahead", at(0, 300));
    Open(panel, start);
    Flick(Right);
    EXPECT_EQ(Pointed(), "wide");

    // At 250 pixels the same angle loses to 300 straight ahead. So being 59.5 degrees aside has to
    // weigh more than 50 extra pixels here, but less than 100 in the first round.
    wide.Object().Get<RectTransform>()->anchoredPosition = at(-59.5F, 250);
    SnapManager::AutoSnap(start, false);
    RunFor(0.2F);
    Flick(Right);
    EXPECT_EQ(Pointed(), "ahead");
}

TEST_F(SnapNavigation, AHeldStickRepeatsAfterALockThatLettingGoLifts) {
    Panel& panel = NewPanel();
    auto& start = Element(Ui::View(panel), "0", {-900, 0});
    for (int index = 1; index < 4; ++index)
        Element(Ui::View(panel), std::to_string(index), {100.0F * index, 0});
    Open(panel, start);

    // The jump from -900 to 100 starts the lock. Nine frames of holding stay within it, and two
    // more are enough to move on to 200.
    Hold(Right, 9);
    EXPECT_EQ(Pointed(), "1") << "a jump of 1000 pixels locks for 0.15 s";
    RunFrames(2);
    EXPECT_EQ(Pointed(), "2");
    // Letting go for a single frame lifts the lock of the second jump, so the next push moves at
    // once.
    Hold({});
    Hold(Right);
    EXPECT_EQ(Pointed(), "3");
}

TEST_F(SnapNavigation, ADialogTakesTheCursorAndGivesItBackWhereItWas) {
    Panel& menu = NewPanel();
    auto& first = Element(Ui::View(menu), "first");
    Element(Ui::View(menu), "second", {300, 0});
    Open(menu, first);
    Flick(Right);

    Panel& dialog = NewPanel();
    auto& ok = Element(Ui::View(dialog), "ok", {-200, 0});
    ok.onClick.Add([&dialog] { dialog.Disappear(); });
    Open(dialog, ok, Ui::Layer::Error);
    // The element called second lies to the right of ok, but it belongs to the menu beneath the
    // dialog and must not be reached.
    Flick(Right);
    EXPECT_EQ(Pointed(), "ok");
    Tap(Control::ButtonSouth);
    // The cursor is back within the one frame that Tap runs, and on second, where it was, not on
    // the menu's first element.
    EXPECT_EQ(Pointed(), "second");
}

TEST_F(SnapNavigation, NothingIsClickedOrMovedWhileDisallowedOrCovered) {
    Panel& panel = NewPanel();
    auto& button = Element(Ui::View(panel), "button");
    Element(Ui::View(panel), "other", {300, 0});
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    Open(panel, button);
    const auto tryEverything = [this] {
        Flick(Right);
        Tap(Control::ButtonSouth);
    };

    SnapManager::Disable();
    tryEverything();
    SnapManager::Enable();
    SceneObject& cover = Ui::Screen(SceneObject::Create("Cover"), 1).Object();
    Ui::Modal(cover);
    tryEverything();
    EXPECT_EQ(clicks, 0);

    cover.SetActive(false);
    // This click also proves that no earlier push moved the cursor: had it gone to other, the
    // button would not have been clicked.
    Tap(Control::ButtonSouth);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(SnapManager::Current()->gamepadCursorPanel->IsActive());
    Devices::Tap(Device::Finger(), Control::Press);
    RunFrames(1);
    EXPECT_FALSE(SnapManager::Current()->gamepadCursorPanel->IsActive());
}

TEST_F(SnapNavigation, AListScrollsToKeepTheCursorInSight) {
    Panel& panel = NewPanel();
    ScrollRect& list = Ui::List(Ui::View(panel), Ui::Center(0, 0, 300, 300), Ui::Scrolling::Vertical, {200, 100}, 0);
    list.content->anchorMin.y = list.content->anchorMax.y = 0.5F;
    std::vector<InteractiveUIElement*> rows;
    for (int row = 0; row < 12; ++row)
        rows.push_back(&Element(*list.content, std::to_string(row)));
    Open(panel, *rows[0]);

    // Rows are 100 high in a list of 300, so about three of the twelve fit and both journeys have
    // to scroll. Eleven pushes down lead from row 0 to 11, and seven up from there to 4.
    for (const auto& [direction, pushes, row] : {std::tuple(Down, 11, 11), {-Down, 7, 4}}) {
        for (int push = 0; push < pushes; ++push)
            Flick(direction);
        RunFor(1);
        EXPECT_EQ(Pointed(), std::to_string(row));
        // Only the row's position is tested, so part of the row may still stick out of the list.
        EXPECT_TRUE(PlacementOf(list.Object()).ScreenBounds().Contains(rows[row]->position()));
    }
}

TEST_F(SnapNavigation, ASliderKeepsSidewaysPushesToItselfWhileItIsPointedAt) {
    Panel& panel = NewPanel();
    auto& slider = Element<InteractiveSlider>(Ui::View(panel), "slider");
    slider.slider = slider.Object().Add<Slider>();
    Element(Ui::View(panel), "beside", {200, 0});
    Element(Ui::View(panel), "below", {0, -200});
    Open(panel, slider);

    // Ten frames of holding move the value from 0 to 0.1 while the cursor stays. Once the cursor
    // has left downwards, thirty more frames to the right must not change the value.
    Hold(Right, 10);
    EXPECT_EQ(Pointed(), "slider");
    EXPECT_FLOAT_EQ(slider.slider->value(), 0.1F);
    Hold(Down);
    Hold(Right, 30);
    EXPECT_NE(Pointed(), "slider");
    EXPECT_FLOAT_EQ(slider.slider->value(), 0.1F);
}

TEST_F(SnapNavigation, SubmitEditsATextFieldAndFlipsAToggle) {
    Panel& panel = NewPanel();
    auto& input = Element<InteractiveInput>(Ui::View(panel), "input");
    input.inputField = input.Object().Add<InputField>();
    auto& toggle = Element<InteractiveToggle>(Ui::View(panel), "toggle", {200, 0});
    toggle.Toggle = toggle.Object().Add<Toggle>();
    bool isTrue = false;
    toggle.onTrue.Add([&isTrue] { isTrue = true; });
    Open(panel, input);

    Tap(Control::ButtonSouth);
    Flick(Right);
    EXPECT_EQ(Pointed(), "input");
    Tap(Control::ButtonSouth);
    EXPECT_FALSE(input.inputField->isFocused());
    // The field has lost its focus but still counts as the current input for a moment. The wait of
    // 0.15 s below lets that pass, and only then does a push move the cursor on.
    EXPECT_EQ(InteractiveInput::Current(), &input);

    RunFor(0.15F);
    Flick(Right);
    Tap(Control::ButtonSouth);
    EXPECT_TRUE(isTrue);
}

TEST_F(SnapNavigation, TheShouldersGoRoundTheTabsAndTheirPages) {
    Panel& panel = NewPanel();
    auto& tabs = Ui::View(panel).Add<NavigationManager>();
    auto& first = Element<NavigationMember>(tabs, "0");
    Element<NavigationMember>(tabs, "1", {100, 0});
    Element<NavigationMember>(tabs, "2", {200, 0});
    tabs.Object().Add<NavigationGamepadInput>().manager = tabs;
    auto& pages = tabs.Object().Add<NavigationCategory>();
    pages.navigationManager = tabs;
    // The middle tab has no page. Choosing it has to close the others and open nothing.
    pages.panels = {NewPanel(), nullptr, NewPanel()};
    tabs.selectOnAwake = 0;
    Open(panel, first);
    const auto state = [&] {
        return std::tuple(tabs.CurrentIndex(), pages.panels[0]->IsActive(), pages.panels[2]->IsActive());
    };

    EXPECT_FALSE(first.IsInteractable());
    // Going left from tab 0 wraps to 2, and going right from there wraps back to 0.
    Tap(Control::LeftShoulder);
    EXPECT_EQ(state(), std::tuple(2, false, true));
    EXPECT_EQ(Pointed(), "2");
    Tap(Control::RightShoulder);
    EXPECT_EQ(state(), std::tuple(0, true, false));
    tabs.Members()[1]->OnClick();
    EXPECT_EQ(state(), std::tuple(1, false, false));

    // An index that is too high is limited to the last tab, while a negative one leaves no tab
    // selected.
    tabs.SetIndex(9);
    EXPECT_EQ(tabs.CurrentIndex(), 2);
    tabs.SetIndex(-5);
    EXPECT_EQ(tabs.GetActiveMember(), nullptr);
    EXPECT_FALSE(tabs.Members()[2]->IsCurrentlySelected());
}

} // namespace
} // namespace Velmora::Testing
