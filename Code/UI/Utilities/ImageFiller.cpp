/*
 * Sets a bar's fill and colour together, either at once or by a tween towards a target, which is
 * skipped when the component is not active.
 */
#include "Code/UI/Utilities/ImageFiller.h"

#include "Code/Animation/AnimationActions/TweenActions.h"

namespace Velmora::UI::Utilities {

void ImageFiller::SetFloat(float dynamicFloat) {
    fillerImage->fillAmount = dynamicFloat;
    fillerImage->color = fillAmountGradient.Evaluate(dynamicFloat);
}

void ImageFiller::FillTo(float target) {
    if (currentAnimation)
        currentAnimation->Stop();
    if (!IsActiveAndEnabled())
        return SetFloat(target);

    // Starts from the present fill, so a new target in mid-run causes no jump.
    AnimationQuery fill = DynamicFloatAction(this, GetFloat(), target, fillSpeed, fillCurve).GetQuery();
    // Stored before Start, so that a run ending at once still clears it.
    currentAnimation = fill;
    fill.Start(*this, [this] { currentAnimation.reset(); });
}

} // namespace Velmora::UI::Utilities
