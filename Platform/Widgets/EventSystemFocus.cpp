/*
 * Turns key and pad events into moves of the selection, submits and cancels. A steering control
 * goes through HoldDirection to Navigate, which offers the move to the selected object before it
 * asks the scope for a neighbour. These actions need the scope that KeepFocusInScope last noted to
 * be still the foremost, so a screen that has just opened takes no keys until it has been noted.
 * Selecting a control also makes the foremost scope remember it.
 */
#include "Platform/Widgets/EventSystem.h"

#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"
#include "Platform/Widgets/FocusScope.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/ScrollRect.h"

namespace Velmora {
namespace {

constexpr float FirstRepeatDelay = 0.4F;
constexpr float RepeatDelay = 0.11F;
constexpr float StickThreshold = 0.5F;

/// The axis that a control now pushes along: zero at rest, and nothing for a control that does not steer.
std::optional<Vector2> DirectionOf(const DeviceEvent& event) {
    // A release yields a zero vector, which tells HoldDirection that the control is at rest.
    const float push = event.IsPressed() ? 1 : 0;
    switch (event.control) {
        using enum Control;
        // clang-format off
    case UpArrow:    case W: case DpadUp:    return Vector2{0, push};
    case DownArrow:  case S: case DpadDown:  return Vector2{0, -push};
    case LeftArrow:  case A: case DpadLeft:  return Vector2{-push, 0};
    case RightArrow: case D: case DpadRight: return Vector2{push, 0};
        // clang-format on
    case LeftStick:
        // The longer axis wins, so (0.6, 0.5) steers right; a tie goes to the vertical axis.
        if (Length(event.value) < StickThreshold)
            return Vector2{};
        return std::abs(event.value.x) > std::abs(event.value.y) ? Vector2{Sign(event.value.x), 0}
                                                                 : Vector2{0, Sign(event.value.y)};
    default: return std::nullopt;
    }
}

bool Submits(Control control) {
    using enum Control;
    return control == Enter || control == Space || control == ButtonSouth || control == Trigger;
}

bool Cancels(Control control) {
    return control == Control::Escape || control == Control::ButtonEast;
}

} // namespace

void EventSystem::Select(Selectable* control) {
    if (control == selected)
        return;
    // The selection is replaced before the callback runs, so a callback that asks for the selected
    // control gets the new one.
    if (const Selectable* previous = std::exchange(selected, control))
        previous->onDeselect.Invoke();
    if (!control)
        return;
    if (FocusScope* front = FocusScope::Foremost())
        front->Remember(*control);
    control->onSelect.Invoke();
}

bool EventSystem::TakesKeys() const {
    const auto* field = dynamic_cast<const InputField*>(selected.Get());
    // A focused input field keeps the keys for its text, as letters and arrows would otherwise
    // steer.
    return scope && scope == FocusScope::Foremost() && !(field && field->isFocused());
}

void EventSystem::HandleKey(const DeviceEvent& event) {
    if (const std::optional<Vector2> direction = DirectionOf(event))
        return HoldDirection(event, *direction);
    if (!event.IsPressed() || !TakesKeys())
        return;
    if (Submits(event.control) && selected && scope->Holds(selected->Object())) {
        Devices::TakePress(event.control);
        // The callback is looked for before the press is taken, so a scope without one leaves the
        // press to others.
        selected->OnSubmit();
    } else if (Cancels(event.control) && !scope->onCancel.IsEmpty() && Devices::TakePress(event.control)) {
        scope->onCancel.Invoke();
    }
}

void EventSystem::HoldDirection(const DeviceEvent& event, Vector2 direction) {
    const bool isHolder = event.device == heldBy.device && event.control == heldBy.control;
    if (direction == Vector2{}) {
        // Only the control that steered last can end the hold: with right held and then up
        // pressed, letting go of right changes nothing.
        if (isHolder)
            heldDirection = {};
        return;
    }
    // A stick can report many values while it is pushed one way; these must not step again or
    // restart the delay.
    if (isHolder && direction == heldDirection)
        return;
    heldBy = event;
    heldDirection = direction;
    // A direction that is still held from play does not run through the screen that opens over it.
    nextRepeat = TakesKeys() ? Time::UnscaledNow() + FirstRepeatDelay : Infinity;
    Navigate(direction);
}

void EventSystem::RepeatHeldDirection() {
    if (heldDirection == Vector2{} || Time::UnscaledNow() < nextRepeat)
        return;
    // Counted from now and not from the time that was due, so a long frame gives one step and no
    // burst. A held direction steps at 0 s, at 0.4 s, and then about every 0.11 s.
    nextRepeat = Time::UnscaledNow() + RepeatDelay;
    Navigate(heldDirection);
}

void EventSystem::Navigate(Vector2 direction) {
    if (!TakesKeys())
        return;
    const bool inScope = selected && scope->Holds(selected->Object());
    // The selected object has the first say: when its handler returns true, the selection stays
    // where it is.
    if (auto* handler = inScope ? selected->Object().Get<IMoveHandler>() : nullptr;
        handler && handler->OnMove(direction))
        return;
    // With nothing selected in the scope, a push in any direction leads to the entry.
    if (Selectable* next = inScope ? scope->Neighbour(*selected, direction) : scope->Entry()) {
        Select(next);
        ScrollRect::RevealInList(next->Object());
    }
}

void EventSystem::KeepFocusInScope() {
    // Noted before the early return, because TakesKeys needs the current scope even when the
    // selection stays.
    scope = FocusScope::Foremost();
    if (selected && selected->IsInteractable())
        return;
    Select(scope ? scope->Entry() : nullptr);
    if (selected)
        ScrollRect::RevealInList(selected->Object());
}

void EventSystem::ShowFocus() {
    // During touch the mark counts as null: the old one is switched off, but the selection is kept
    // for the next key.
    SceneObject* mark = selected && !touching ? selected->focusMark.Get() : nullptr;
    if (mark == shownFocusMark)
        return;
    if (shownFocusMark)
        shownFocusMark->SetActive(false);
    shownFocusMark = mark;
    if (mark)
        mark->SetActive(true);
}

} // namespace Velmora
