#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Widgets/CanvasGroup.h"

namespace Velmora {

/// Fades the canvas group on its object in or out, after a delay.
class NoxUICanvasFade : public Component {
public:
    explicit NoxUICanvasFade(bool fadeIn = true) : fadeIn(fadeIn) {}

    bool fadeIn;
    float delayTime = 0;
    float time = 1;

private:
    void OnCreate() override {
        canvasGroup = Object().Get<CanvasGroup>();
        Show(0);
    }

    void OnFrame() override {
        delayTime -= Time::Delta();
        if (delayTime >= 0)
            return;
        timer += Time::Delta();
        Show(timer >= time ? 1 : timer / time);
    }

    void Show(float progress) { canvasGroup->alpha = fadeIn ? progress : 1 - progress; }

    Ref<CanvasGroup> canvasGroup;
    float timer = 0;
};

} // namespace Velmora
