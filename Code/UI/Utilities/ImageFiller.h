#pragma once

#include <optional>

#include "Code/Animation/AnimationQuery.h"
#include "Code/Animation/Interfaces/TweenTargets.h"
#include "Platform/Core/AnimationCurve.h"
#include "Platform/Widgets/Image.h"

namespace Velmora::UI::Utilities {

/// A bar that runs up or down to a value, and takes its colour from how full it is.
class ImageFiller : public Component, public IDynamicFloat {
public:
    Ref<Velmora::Image> fillerImage;
    AnimationCurve fillCurve;
    /// Progress a second.
    float fillSpeed = 0;
    Gradient fillAmountGradient;

    Velmora::Image& Image() const { return *fillerImage; }

    float GetFloat() const override { return fillerImage->fillAmount; }
    void SetFloat(float dynamicFloat) override;
    void FillTo(float target);

private:
    std::optional<AnimationQuery> currentAnimation;
};

} // namespace Velmora::UI::Utilities
