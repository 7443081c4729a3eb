/*
 * Follows each pointing device through hover, press, drag and release, and sends the matching
 * events to handlers. A press looks up three targets separately: the nearest object, from the hit
 * upwards, that handles presses, clicks or drags. Moving far enough turns the press into a drag,
 * which may cancel the click and end the press early. A release closes what is still open in the
 * order press, drag, click.
 */
#include "Platform/Widgets/EventSystem.h"

#include "Platform/Core/Screen.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/ScrollRect.h"

namespace Velmora {
namespace {

/// How far a pointer travels, as a share of the screen's height, before a press becomes a drag.
constexpr float DragThreshold = 0.015F;

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The search ends at the first object with an active handler. If the canvas groups forbid
// interaction there, the result is null and no handler further up gets the event instead.
template <class Handler>
SceneObject* NearestHandler(SceneObject* object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (AsHandler<Handler>(*component))
                return CanvasGroup::AllowsInteraction(*object) ? object : nullptr;
    return nullptr;
}

template <class Handler>
void Send(SceneObject* object, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        if (auto* handler = AsHandler<Handler>(*object->Components()[i]))
            (handler->*handle)(event);
}

bool Contains(const std::vector<Ref<SceneObject>>& objects, const SceneObject* object) {
    return std::ranges::find(objects, object, &Ref<SceneObject>::Get) != objects.end();
}

} // namespace

void EventSystem::HandlePointer(const DeviceEvent& event) {
    Pointer& pointer = PointerOf(event.device);
    if (event.control == Control::Position) {
        Move(pointer, event.value);
    } else if (event.control == Control::Press) {
        event.IsPressed() ? Press(pointer) : Release(pointer);
    } else if (event.control == Control::Wheel) {
        pointer.event.scrollDelta = event.value;
        // With nothing under the pointer, null passes through both calls and nothing is sent.
        Send(NearestHandler<IScrollHandler>(Raycast(pointer.event.position)), &IScrollHandler::OnScroll, pointer.event);
    }
}

EventSystem::Pointer& EventSystem::PointerOf(Device device) {
    for (Pointer& pointer : pointers)
        if (pointer.event.device == device)
            return pointer;
    // The reference holds until another device is added, as the vector may then move its entries.
    return pointers.emplace_back(Pointer{.event = {.device = device}});
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
    PointerEvent& event = pointer.event;
    // The exchange stores the new position and returns the old one: from (10, 10) to (13, 10) the
    // delta is (3, 0).
    event.delta = position - std::exchange(event.position, position);
    // Measured from where the press began, not from the last move. On a screen 1080 high the
    // pointer must travel more than 16.2.
    if (pointer.dragged && !pointer.dragging &&
        Distance(position, event.pressPosition) > DragThreshold * Screen::Size().y) {
        pointer.dragging = true;
        // Scrolling a list is no click on the row under the finger.
        if (pointer.clicked != pointer.dragged)
            pointer.clicked = nullptr;
        // The drag takes over from another object's press, which gets its pointer-up now; the null
        // left behind keeps Release from sending a second. An object that handles both stays
        // pressed until the release.
        if (pointer.pressed != pointer.dragged)
            Send(std::exchange(pointer.pressed, nullptr), &IPointerPressHandler::OnPointerUp, event);
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
    }
    // Hover stands still during a drag. A finger hovers from its press to its release, so its
    // moves do not change it.
    if (pointer.dragging)
        Send(pointer.dragged, &IDragHandler::OnDrag, event);
    else if (event.device.kind != DeviceKind::Touchscreen)
        Hover(pointer, Raycast(position));
}

void EventSystem::Hover(Pointer& pointer, SceneObject* hit) {
    std::vector<Ref<SceneObject>> now;
    for (; hit; hit = hit->Parent())
        now.emplace_back(hit);
    // Exits go out before enters, and objects in both lists get neither. Moving from one child to
    // its sibling leaves their shared parent hovered throughout.
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, now);
    for (SceneObject* object : before)
        if (!Contains(now, object))
            Send(object, &IPointerHoverHandler::OnPointerExit, pointer.event);
    for (SceneObject* object : now)
        if (!Contains(before, object))
            Send(object, &IPointerHoverHandler::OnPointerEnter, pointer.event);
}

void EventSystem::Press(Pointer& pointer) {
    pointer.event.pressPosition = pointer.event.position;
    SceneObject* hit = Raycast(pointer.event.position);
    // A finger has not hovered before it lands, so this sends its enter events ahead of the
    // pointer-down.
    Hover(pointer, hit);
    pointer.pressed = NearestHandler<IPointerPressHandler>(hit);
    pointer.clicked = NearestHandler<IPointerClickHandler>(hit);
    pointer.dragged = NearestHandler<IDragHandler>(hit);
    Send(pointer.pressed, &IPointerPressHandler::OnPointerDown, pointer.event);
}

void EventSystem::Release(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    // Each target is set to null before its handler runs, so this press cannot end twice.
    Send(std::exchange(pointer.pressed, nullptr), &IPointerPressHandler::OnPointerUp, event);
    SceneObject* dragged = std::exchange(pointer.dragged, nullptr);
    if (std::exchange(pointer.dragging, false))
        Send(dragged, &IDragHandler::OnEndDrag, event);

    SceneObject* clicked = std::exchange(pointer.clicked, nullptr);
    // Looked up afresh at the release point: sliding off a button before letting go gives no
    // click, while sliding between two children of one button still does.
    if (clicked && clicked == NearestHandler<IPointerClickHandler>(Raycast(event.position))) {
        ScrollRect::RevealInList(*clicked);
        Send(clicked, &IPointerClickHandler::OnPointerClick, event);
    }
    // A lifted finger is over nothing, so everything it hovered gets its exit.
    if (event.device.kind == DeviceKind::Touchscreen)
        Hover(pointer, nullptr);
}

} // namespace Velmora
