#pragma once

#include "Platform/Core/Signal.h"
#include "Platform/Widgets/PointerEvents.h"
#include "Platform/Widgets/RectTransform.h"

namespace Velmora {

/// A track with a handle to drag. It hides while all of the content is in view.
class Scrollbar : public Component, public IPointerPressHandler, public IDragHandler {
public:
    bool vertical = true;
    Ref<RectTransform> handle;
    /// The user moved it.
    Signal<float> onValueChanged;

    /// 0 at the left or bottom, 1 at the other end.
    float value() const { return position; }
    /// The share of the content that is in view.
    float size() const { return share; }
    void Show(float newValue, float newSize);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;

private:
    float position = 0;
    float share = 1;
};

} // namespace Velmora
