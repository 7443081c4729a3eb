/*
 * Routes the frame's device events and decides which object a screen point hits. DispatchInput
 * hands each event to the pointer or the key handling, then repeats a held direction. Arrange
 * notes the foremost focus scope, against which the key handling checks, and updates the focus
 * mark. Raycast and IsCovered keep input away from what lies behind that scope.
 */
#include "Platform/Widgets/EventSystem.h"

#include "Platform/Core/Log.h"
#include "Platform/Input/Devices.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/FocusScope.h"
#include "Platform/Widgets/VisibleGraphics.h"

namespace Velmora {
namespace {

bool IsAbove(const SceneObject& ancestor, const SceneObject& object) {
    return object.Parent() && (object.Parent() == &ancestor || IsAbove(ancestor, *object.Parent()));
}

} // namespace

EventSystem::EventSystem() {
    OverlayPainters().Add(this, PaintCanvases);
}

bool EventSystem::IsCovered(const SceneObject& object) {
    const FocusScope* front = FocusScope::Foremost();
    // A scope's ancestors are drawn before it and would count as lying behind, so they are
    // exempted by IsAbove.
    return front && !front->Holds(object) && !IsAbove(object, front->Object()) &&
           Canvas::LiesBehind(object, front->Object());
}

SceneObject* EventSystem::Raycast(Vector2 screenPoint) {
    SceneObject* hit = nullptr;
    VisitVisibleGraphics([&](Graphic& graphic, const PaintContext& context) {
        // A later hit overwrites an earlier one, so the last graphic visited wins.
        if (graphic.raycastTarget && context.blocksRaycasts && context.placement.Contains(screenPoint) &&
            (!context.clip || context.clip->Contains(screenPoint)))
            hit = &graphic.Object();
    });
    // A covered hit gives null; no other graphic under the point is tried instead.
    return hit && !IsCovered(*hit) ? hit : nullptr;
}

void EventSystem::DispatchInput() {
    // A copy: a handler may take presses out of the list.
    const std::vector events(Devices::EventsThisFrame().begin(), Devices::EventsThisFrame().end());
    for (const DeviceEvent& event : events) {
        if (event.device.onScreen)
            continue;
        // The latest event decides: ShowFocus hides the mark while it came from a touchscreen.
        touching = event.device.kind == DeviceKind::Touchscreen;
        Guarded([&] { event.device.IsPointer() ? HandlePointer(event) : HandleKey(event); });
    }
    Guarded([this] { RepeatHeldDirection(); });
}

void EventSystem::Arrange() {
    KeepFocusInScope();
    ShowFocus();
}

} // namespace Velmora
