#pragma once

#include <optional>

#include "Platform/Widgets/PointerEvents.h"
#include "Platform/Widgets/RectTransform.h"

namespace Velmora {

/// A pad's left stick under a thumb. It comes to wherever in its rectangle the thumb lands, and answers to that
/// thumb alone until it is lifted.
class OnScreenStick : public Component, public IPointerPressHandler, public IDragHandler {
public:
    /// A child of this object, or of one that fills it.
    Ref<RectTransform> base;
    /// A child of the base, anchored in its middle.
    Ref<RectTransform> knob;
    /// Canvas units from the middle to full tilt.
    float reach = 100;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDisable() override { LetGo(); }
    void LetGo();
    void Tilt(Vector2 tilt) const;
    Vector2 ToLocal(Vector2 screenPoint) const { return PlacementOf(Object()).ToLocal(screenPoint); }

    std::optional<Device> thumb;
    Vector2 landing;
    Vector2 restingPlace;
};

} // namespace Velmora
