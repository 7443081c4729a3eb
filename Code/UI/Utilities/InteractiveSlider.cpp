/*
 * Listens to the Navigate action from OnSnap until OnSnapLeft. InputUpdate only stores the stick's
 * direction and OnFrame does the moving, so a stick held still goes on stepping without new input.
 */
#include "Code/UI/Utilities/InteractiveSlider.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/Slider.h"

namespace Velmora::UI::Utilities {

ScrollRect* InteractiveSlider::OnSnap() {
    inputListener.emplace("UI", 0, 0);
    inputListener->RegisterAction("Navigate", std::bind_front(&InteractiveSlider::InputUpdate, this));
    return SnappableComponent::OnSnap();
}

void InteractiveSlider::OnSnapLeft() {
    inputListener.reset();
    // Nothing would tell it any more that the stick was let go.
    currentPointerDirection = {};
}

bool InteractiveSlider::InputUpdate(const CallbackContext& context) {
    currentPointerDirection = context.ReadVector2();
    Log::Info("slider update.");
    return IsPushedSideways();
}

bool InteractiveSlider::IsPushedSideways() const {
    // With limits of 0.5 and 0.2, (0.6, 0.1) counts, while (0.4, 0) is too weak and (0.6, 0.3) too
    // slanted.
    return std::abs(currentPointerDirection.x) >= minInputMagnitude &&
           std::abs(currentPointerDirection.y) <= maxYMagnitude;
}

void InteractiveSlider::OnFrame() {
    if (!IsPushedSideways() || Time::Now() <= nextInput)
        return;
    // The step grows with the push: an x of 0.8 adds 0.8 * 0.05 = 0.04.
    slider->SetValue(slider->value() + currentPointerDirection.x * (slider->wholeNumbers ? 1 : inputStep));
    nextInput = Time::Now() + inputDelay;
}

} // namespace Velmora::UI::Utilities
