/*
 * Declares a slider control that turns a held stick into timed steps. Being disabled counts as
 * losing the cursor, so both drop the listener and the stored direction.
 */
#pragma once

#include <optional>

#include "Code/Input/InputListener.h"
#include "Code/UI/Utilities/SnappableComponent.h"

namespace Velmora {
class Slider;
}

namespace Velmora::UI::Utilities {

/// Moves a slider with the stick while the gamepad's cursor is on it.
class InteractiveSlider : public SnappableComponent<> {
public:
    static constexpr float minInputMagnitude = 0.5F;
    static constexpr float maxYMagnitude = 0.2F;
    static constexpr float inputStep = 0.05F;
    /// Seconds between steps.
    static constexpr float inputDelay = 0.1F;

    Ref<Slider> slider;

    // Sideways pushes change the value here, so they must not move the cursor as well.
    bool blockHorizontalNavigation() const override { return true; }
    ScrollRect* OnSnap() override;
    void OnSnapLeft() override;

private:
    void OnDisable() override { OnSnapLeft(); }
    void OnFrame() override;

    bool InputUpdate(const CallbackContext& context);
    bool IsPushedSideways() const;

    // The time that must have passed before another step; 0 lets the first push act without delay.
    float nextInput = 0;
    // Empty unless snapped. Resetting an empty one does nothing, so OnDisable needs no snap before
    // it.
    std::optional<InputListener> inputListener;
    Vector2 currentPointerDirection{};
};

} // namespace Velmora::UI::Utilities
