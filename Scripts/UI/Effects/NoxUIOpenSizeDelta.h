#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Widgets/RectTransform.h"

namespace Velmora {

/// Opens its rectangle from a share of its size to all of it.
class NoxUIOpenSizeDelta : public Component {
public:
    Vector2 sizeDeltaPercentModifier{1, 0};       ///< The share that it starts with.
    Vector2 sizeDeltaPercentModifierDesloc{1, 0}; ///< The share that it has now.
    float time = 1;

private:
    void OnCreate() override {
        rectTransform = Object().Get<RectTransform>();
        firstSizeDelta = rectTransform->sizeDelta;
        rectTransform->sizeDelta = firstSizeDelta * sizeDeltaPercentModifier;
    }

    void OnLateFrame() override {
        timer += Time::Delta();
        const float opened = timer >= time ? 1 : timer / time;
        sizeDeltaPercentModifierDesloc = glm::clamp(sizeDeltaPercentModifier + opened, 0.0F, 1.0F);
        rectTransform->sizeDelta = firstSizeDelta * sizeDeltaPercentModifierDesloc;
    }

    Ref<RectTransform> rectTransform;
    Vector2 firstSizeDelta;
    float timer = 0;
};

} // namespace Velmora
