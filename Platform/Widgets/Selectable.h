#pragma once

#include "Platform/Core/Signal.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/PointerEvents.h"

namespace Velmora {

/// A control that can hold the focus. Keys and pads reach it only inside the foremost FocusScope.
class Selectable : public Component, public IPointerHoverHandler, public IPointerPressHandler {
public:
    bool interactable = true;
    /// False leaves it to pointers.
    bool navigable = true;
    /// Active while it shows the focus; never under a finger.
    Ref<SceneObject> focusMark;
    /// Active while a pointer holds it down.
    Ref<SceneObject> pressMark;

    Signal<> onSelect;
    Signal<> onDeselect;

    /// Enabled, allowed by its canvas groups, visible, and not covered by a screen in front.
    bool IsInteractable() const;
    void Select();
    /// Enter, Space or the pad's south button.
    virtual void OnSubmit() {}

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;
};

} // namespace Velmora
