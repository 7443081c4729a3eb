/*
 * Carries out a player's intentions on a keyboard with mouse, a gamepad or a touch screen, by
 * pushing device events and running frames on the stage. Menu buttons are reached by pointer,
 * scrolling their list if need be, or by moving the focus step by step; the engine's panels are
 * reached by steering their cursor. Each of these loops looks at the screen again after every step
 * and throws TourFailure when it cannot get on. Steering and moves in play only push events and
 * leave the frame to the caller.
 */
#include "Tools/ScreenTour/Hands.h"

#include <deque>
#include <map>

#include "Code/UI/GamepadInput/SnapManager.h"
#include "Content/Interface/Panels/SnapCursor.h"
#include "Platform/Input/Devices.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/FocusScope.h"
#include "Platform/Widgets/OnScreenStick.h"
#include "Platform/Widgets/ScrollRect.h"

namespace Velmora::Tools {
namespace {

// Two different fingers, so that a tap with the right one does not disturb the stick held by the
// left.
constexpr Device LeftThumb = Device::Finger(1);
constexpr Device RightThumb = Device::Finger(0);
/// Seconds for a screen to open, or a list to come to rest.
constexpr float SettleTime = 0.3F;
// Bounds the loops that scroll, move the focus or steer the cursor, so that a target that cannot
// be reached ends in an error and not in a hang.
constexpr int MostAttempts = 100;

struct Way {
    Vector2 direction;
    Control key;
    Control padButton;
};

constexpr Way Ways[] = {{{0, 1}, Control::UpArrow, Control::DpadUp},
                        {{0, -1}, Control::DownArrow, Control::DpadDown},
                        {{-1, 0}, Control::LeftArrow, Control::DpadLeft},
                        {{1, 0}, Control::RightArrow, Control::DpadRight}};

/// The key and the pad's button, in the order of Hands::Move.
constexpr std::pair<Control, Control> MoveControls[] = {{Control::S, Control::ButtonSouth},
                                                        {Control::D, Control::ButtonWest},
                                                        {Control::A, Control::ButtonEast},
                                                        {Control::Q, Control::LeftShoulder}};

Vector2 MiddleOf(const SceneObject& object) {
    return PlacementOf(object).ScreenBounds().Center();
}

void PointAt(Device pointer, Vector2 point) {
    Devices::Push({pointer, Control::Position, point});
}

// A button that is not interactable is passed over, so the search can still find a usable one of
// the same name further on.
Button* FindUnder(const SceneObject& root, std::string_view name) {
    for (Button* button : root.GetAllInChildren<Button>())
        if (button->Object().name == name && button->IsInteractable())
            return button;
    return nullptr;
}

// The ray may hit a part of the button, such as its label, so the comparison is with the Button
// found upwards from the hit. It fails when something else lies on top or nothing is hit.
bool IsUnderItsMiddle(const Button& button) {
    const SceneObject* hit = EventSystem::Raycast(MiddleOf(button.Object()));
    return hit && hit->GetInParents<Button>() == &button;
}

UI::GamepadInput::ISnappable* FindPointable(const SceneObject& root, std::string_view name) {
    for (auto* element : root.GetAllInChildren<UI::GamepadInput::ISnappable>())
        if (element->gObject() && element->gObject()->name == name && element->isSnappable())
            return element;
    return nullptr;
}

/// What the cursor shows to be pointed at. The manager may point at an element while its cursor is off, and then no
/// push or press reaches the panel either.
const UI::GamepadInput::ISnappable* ShownAsPointed() {
    const auto* cursor = Scenes::Find<Content::SnapCursor>();
    const bool isShown = cursor && cursor->ring->Object().IsActiveInHierarchy();
    return isShown ? UI::GamepadInput::SnapManager::Current()->Pointed() : nullptr;
}

/// The way that leads most nearly from one point of the screen to another.
const Way& WayBetween(Vector2 from, Vector2 to) {
    // The largest dot product wins. For an offset of (60, 20) up scores 20, down -20, left -60 and
    // right 60, so right is taken. On a tie the earlier entry of Ways wins: (30, 30) goes up.
    return *std::ranges::max_element(Ways, {},
                                     [offset = to - from](const Way& way) { return Dot(way.direction, offset); });
}

/// The first push on the shortest way of the focus to a control; null when there is none.
const Way* FirstStep(const FocusScope& scope, const Selectable& from, const Selectable& to) {
    // A breadth-first search over the focus neighbours. Each control found is stored with the push
    // that began its route: neighbours of the start store their own way, and later ones inherit
    // that of the control they were reached from.
    std::map<const Selectable*, const Way*> firstSteps{{&from, nullptr}};
    for (std::deque open{&from}; !open.empty(); open.pop_front()) {
        for (const Way& way : Ways) {
            const Selectable* next = scope.Neighbour(*open.front(), way.direction);
            // The insertion fails for a control already known. That ends cycles and keeps the
            // first route found, which is a shortest one.
            if (next && firstSteps.try_emplace(next, open.front() == &from ? &way : firstSteps[open.front()]).second)
                open.push_back(next);
        }
    }
    // The lookup adds a null entry for a control the search did not reach, so the caller gets
    // null. The start itself also gives null.
    return firstSteps[&to];
}

} // namespace

Button* Hands::Find(std::string_view name, const SceneObject* within) {
    if (within)
        return FindUnder(*within, name);
    // Without `within` the scene roots are searched in turn, and the first match wins.
    for (const SceneObject* root : Scenes::Roots())
        if (Button* button = FindUnder(*root, name))
            return button;
    return nullptr;
}

void Hands::Press(std::string_view name, const SceneObject* within) {
    stage.Await(fmt::format("the button \"{}\"", name), [&] { return Find(name, within) != nullptr; });
    stage.RunFor(SettleTime);
    // Looked up afresh, because the button may have been destroyed or disabled during the frames
    // just run. ButtonGone is a type of its own, so a caller can tell this from other tour
    // failures.
    const Ref<Button> button = Find(name, within);
    if (!button)
        throw ButtonGone(fmt::format("the button \"{}\" went before it could be pressed", name));

    // The flag starts false and flips before it is read, so a keyboard player's first press is
    // with the mouse, the second with the keys.
    mouseTurn = !mouseTurn;
    if (device == TourDevice::touch || (device == TourDevice::keyboard && mouseTurn))
        return Click(*button);
    NavigateTo(*button);
    if (device == TourDevice::gamepad)
        Tap(Device::Gamepad(), Control::ButtonSouth);
    else
        Tap(Device::Keyboard(), Control::Enter);
}

void Hands::PressPointed(std::string_view name, const SceneObject& within) {
    stage.Await(fmt::format("the element \"{}\"", name), [&] { return FindPointable(within, name) != nullptr; });
    stage.RunFor(SettleTime);
    const UI::GamepadInput::ISnappable* element = FindPointable(within, name);
    if (!element)
        throw ButtonGone(fmt::format("the element \"{}\" went before it could be pressed", name));
    PointTo(*element);
    if (device == TourDevice::gamepad)
        Tap(Device::Gamepad(), Control::ButtonSouth);
    else
        Tap(Device::Keyboard(), Control::Enter);
}

void Hands::Click(const Button& button) {
    // One drag may not be enough, so the middle is tested again after each. A covered button
    // outside any ScrollRect fails at once, since scrolling cannot uncover it.
    for (int attempt = 0; !IsUnderItsMiddle(button); ++attempt) {
        if (attempt == MostAttempts || !button.Object().GetInParents<ScrollRect>())
            throw TourFailure(fmt::format("no pointer can reach the button \"{}\"", button.Object().name));
        ScrollTo(button);
    }
    const Device pointer = device == TourDevice::touch ? RightThumb : Device::Mouse();
    PointAt(pointer, MiddleOf(button.Object()));
    Tap(pointer, Control::Press);
}

void Hands::ScrollTo(const Button& button) {
    const Rect view = PlacementOf(button.Object().GetInParents<ScrollRect>()->Object()).ScreenBounds();
    // The drag that would bring the button to the middle of the view, cut to one view size per
    // axis. With a view 400 high centred at 300 and a button at 900, the wish is -600 and the drag
    // -400; the next attempt does the rest.
    const Vector2 pull = glm::clamp(view.Center() - MiddleOf(button.Object()), -view.Size(), view.Size());
    const Device pointer = device == TourDevice::touch ? RightThumb : Device::Mouse();
    PointAt(pointer, view.Center());
    Devices::Press(pointer, Control::Press);
    PointAt(pointer, view.Center() + pull);
    // Held still before it is let go, so that the list is not flung.
    stage.RunFor(SettleTime);
    Devices::Release(pointer, Control::Press);
    stage.RunFor(SettleTime);
}

void Hands::NavigateTo(const Button& button) {
    for (int attempt = 0; EventSystem::Current().Selected() != &button; ++attempt) {
        const FocusScope* scope = FocusScope::Foremost();
        const Selectable* focused = EventSystem::Current().Selected();
        // The route is worked out anew before each push, so a focus that landed elsewhere than
        // expected is still led to the button. With no scope or no focused control there is no
        // route, and the tour fails.
        const Way* way = scope && focused ? FirstStep(*scope, *focused, button) : nullptr;
        if (!way || attempt == MostAttempts)
            throw TourFailure(fmt::format("the focus cannot reach the button \"{}\"", button.Object().name));
        if (device == TourDevice::gamepad)
            Tap(Device::Gamepad(), way->padButton);
        else
            Tap(Device::Keyboard(), way->key);
        stage.RunFor(SettleTime);
    }
}

void Hands::PointTo(const UI::GamepadInput::ISnappable& element) {
    const std::string_view name = UI::GamepadInput::NameOf(&element);
    for (int attempt = 0;; ++attempt) {
        const UI::GamepadInput::ISnappable* pointed = ShownAsPointed();
        if (!pointed)
            throw TourFailure(fmt::format("the cursor points at nothing on its way to \"{}\"", name));
        // Tested before the attempt limit, so an arrival on the last permitted push still counts.
        if (pointed == &element)
            return;
        if (attempt == MostAttempts)
            throw TourFailure(fmt::format("the cursor cannot reach \"{}\"", name));
        // Held for a frame: the cursor follows the direction as it stands, and misses one let go within the frame.
        const Way& way = WayBetween(pointed->position(), element.position());
        const Device source = device == TourDevice::gamepad ? Device::Gamepad() : Device::Keyboard();
        const Control control = device == TourDevice::gamepad ? way.padButton : way.key;
        Devices::Press(source, control);
        stage.RunFrame();
        Devices::Release(source, control);
        stage.RunFor(SettleTime);
    }
}

// Runs a frame itself, so the tap has had its frame when this returns; Make taps the device
// directly and does not.
void Hands::Tap(Device source, Control control) {
    Devices::Tap(source, control);
    stage.RunFrame();
}

void Hands::Steer(Vector2 direction) {
    // About the cosine of 67.5 degrees. For a direction of unit length, (0.5, 0.87) holds right
    // and up, while (0.2, 0.98) holds up alone.
    constexpr float KeyThreshold = 0.38F; // An arrow serves its own eighth of the compass and the two beside it.
    if (device == TourDevice::touch)
        return SteerByThumb(direction);
    if (device == TourDevice::gamepad)
        return Devices::Push({Device::Gamepad(), Control::LeftStick, direction});
    // All four keys are sent each time, as 1 or 0, so an arrow no longer wanted is let go by the
    // same loop.
    for (const Way& way : Ways)
        Devices::Push({Device::Keyboard(), way.key, {Dot(direction, way.direction) > KeyThreshold, 0}});
}

void Hands::SteerByThumb(Vector2 direction) {
    const auto* stick = Scenes::Find<OnScreenStick>();
    // Lifts the thumb when there is no direction, and also when the stick has gone from the scene,
    // so that no touch stays behind.
    if (!stick || direction == Vector2{})
        return Devices::Release(LeftThumb, Control::Press);

    const Placement zone = PlacementOf(stick->Object());
    const Vector2 landing = zone.rect.Center();
    // The thumb goes down once, in the middle of the zone, before it is pulled. Later calls find
    // it down and just drag it, as a new press would begin another touch.
    if (Devices::Value(LeftThumb, Control::Press).x == 0) {
        PointAt(LeftThumb, zone.ToScreen(landing));
        Devices::Press(LeftThumb, Control::Press);
    }
    PointAt(LeftThumb, zone.ToScreen(landing + direction * stick->reach));
}

void Hands::Make(Move move) {
    // Indexed by the value of Move, so a new move needs its pair at the same place in
    // MoveControls.
    const auto [key, padButton] = MoveControls[ToInt(move)];
    if (device == TourDevice::keyboard)
        return Devices::Tap(Device::Keyboard(), key);
    if (device == TourDevice::gamepad)
        return Devices::Tap(Device::Gamepad(), padButton);
    // The on-screen button is found by the keyboard key of the same move. If the scene has no such
    // object, the move is dropped without an error.
    if (const SceneObject* button = Scenes::FindObject(fmt::format("Key {}", key))) {
        PointAt(RightThumb, MiddleOf(*button));
        Devices::Tap(RightThumb, Control::Press);
    }
}

void Hands::NextCamera() {
    switch (device) {
    case TourDevice::keyboard: return Tap(Device::Keyboard(), Control::C);
    case TourDevice::gamepad: return Tap(Device::Gamepad(), Control::RightShoulder);
    // By touch this is a full button press: it waits for the button, lets the screen settle and
    // can throw. The key and the pad button are tapped at once.
    case TourDevice::touch: return Press("Camera");
    }
}

void Hands::Pause() {
    switch (device) {
    case TourDevice::keyboard: return Tap(Device::Keyboard(), Control::Escape);
    case TourDevice::gamepad: return Tap(Device::Gamepad(), Control::Select);
    case TourDevice::touch: return Press("Pause");
    }
}

} // namespace Velmora::Tools
