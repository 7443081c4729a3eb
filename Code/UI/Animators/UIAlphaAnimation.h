/*
 * Adapts a canvas group to the float tween interface, reading and writing its alpha directly with
 * no copy kept here, so the group must exist whenever a tween calls in.
 */
#pragma once

#include "Code/Animation/Interfaces/TweenTargets.h"
#include "Platform/Widgets/CanvasGroup.h"

namespace Velmora::UI::Animators {

/// Lets a tween drive a canvas group's alpha.
class UIAlphaAnimation : public Tracked, public IDynamicFloat {
public:
    explicit UIAlphaAnimation(Ref<CanvasGroup> canvasGroup) : canvasGroup(std::move(canvasGroup)) {}

    float GetFloat() const override { return canvasGroup->alpha; }
    void SetFloat(float dynamicFloat) override { canvasGroup->alpha = dynamicFloat; }

private:
    Ref<CanvasGroup> canvasGroup;
};

} // namespace Velmora::UI::Animators
