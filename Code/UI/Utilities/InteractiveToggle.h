/*
 * Flips a toggle on the cursor's click, and signals its new state and the cursor's coming and
 * going. A pointer's hover runs through the same OnSnap and OnSnapLeft, so listeners cannot tell
 * the two apart.
 */
#pragma once

#include "Code/UI/Utilities/SnappableComponent.h"
#include "Platform/Widgets/Toggle.h"

namespace Velmora::UI::Utilities {

/// Lets the gamepad's cursor flip a toggle.
class InteractiveToggle : public SnappableComponent<>, public IPointerHoverHandler {
public:
    Ref<Velmora::Toggle> Toggle;
    Signal<> onFalse;
    Signal<> onTrue;
    Signal<> onSnap;
    Signal<> onSnapLeft;

    ScrollRect* OnSnap() override {
        onSnap.Invoke();
        return SnappableComponent::OnSnap();
    }
    void OnSnapLeft() override { onSnapLeft.Invoke(); }
    void OnClick() override { Toggle->SetIsOn(!Toggle->isOn()); }

    void OnPointerEnter(const PointerEvent&) override { OnSnap(); }
    void OnPointerExit(const PointerEvent&) override { OnSnapLeft(); }

private:
    void OnCreate() override {
        // Listens to the toggle itself, so a change that does not come from OnClick is announced
        // as well.
        Toggle->onValueChanged.Add(this, [this](bool isOn) { (isOn ? onTrue : onFalse).Invoke(); });
    }
};

} // namespace Velmora::UI::Utilities
