#pragma once

#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Selectable.h"

namespace Velmora {

/// Picks a number along its width.
class Slider : public Selectable, public IDragHandler, public IMoveHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<RectTransform> handle;
    Signal<float> onValueChanged;

    float value() const { return current; }
    /// Clamps to the range, and rounds when it takes whole numbers.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(Vector2 direction) override;

protected:
    void OnEnable() override { SetValue(current); }

private:
    float current = 0;
};

} // namespace Velmora
