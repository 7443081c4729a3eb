/*
 * Moves a rectangle at a steady speed: x and y go to its anchored position, z to its local
 * position along the forward axis.
 */
#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Widgets/RectTransform.h"

namespace Velmora {

class NoxUITranslate : public Component {
public:
    // At 600 in x, a frame of 0.02 seconds moves it 12 units.
    Vector3 axis; ///< Canvas units a second.

private:
    void OnCreate() override { rectTransform = Object().Get<RectTransform>(); }

    void OnFrame() override {
        const Vector3 step = axis * Time::Delta();
        rectTransform->anchoredPosition += Vector2(step);
        Object().SetLocalPosition(Object().LocalPosition() + Axis::Forward * step.z);
    }

    Ref<RectTransform> rectTransform;
};

} // namespace Velmora
