#pragma once

#include "Platform/Scene/Runtime.h"
#include "Platform/Widgets/Selectable.h"

namespace Velmora {

class FocusScope;

/// Turns the frame's device events into pointer and selection events, and has the canvases drawn.
/// Install it after the system that delivers those events.
class EventSystem : public System {
public:
    EventSystem();

    static EventSystem& Current() { return Runtime::Get<EventSystem>(); }

    /// Whether the object lies behind the foremost FocusScope, and so must ignore keys, pads and shortcuts.
    static bool IsCovered(const SceneObject& object);
    /// The object of the foremost graphic that a pointer at this screen point hits.
    static SceneObject* Raycast(Vector2 screenPoint);

    Selectable* Selected() const { return selected; }
    /// Null clears the selection.
    void Select(Selectable* control);

    void DispatchInput() override;
    void Arrange() override;

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<SceneObject>> hovered; ///< From the hit object up to its root.
        Ref<SceneObject> pressed;
        Ref<SceneObject> clicked;
        Ref<SceneObject> dragged;
        bool dragging = false;
    };

    void HandlePointer(const DeviceEvent& event);
    Pointer& PointerOf(Device device);
    void Move(Pointer& pointer, Vector2 position);
    void Hover(Pointer& pointer, SceneObject* hit);
    void Press(Pointer& pointer);
    void Release(Pointer& pointer);

    void HandleKey(const DeviceEvent& event);
    void HoldDirection(const DeviceEvent& event, Vector2 direction);
    void RepeatHeldDirection();
    bool TakesKeys() const;
    void Navigate(Vector2 direction);
    void KeepFocusInScope();
    void ShowFocus();

    std::vector<Pointer> pointers;
    Ref<Selectable> selected;
    Ref<SceneObject> shownFocusMark;
    /// The scope that was foremost when the frame began: one press never acts on two screens.
    Ref<FocusScope> scope;
    bool touching = false;
    Vector2 heldDirection;
    DeviceEvent heldBy;
    float nextRepeat = 0;
};

} // namespace Velmora
