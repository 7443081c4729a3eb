#pragma once

#include "Code/UI/Utilities/SnappableComponent.h"
#include "Platform/Core/Task.h"

namespace Velmora {
class InputField;
}

namespace Velmora::UI::Utilities {

/// Lets the gamepad's cursor start and end the editing of a text field.
class InteractiveInput : public SnappableComponent<> {
public:
    Ref<InputField> inputField;

    /// The input that is being edited, if any.
    static InteractiveInput* Current() { return current; }

    void OnClick() override;

private:
    void OnStart() override;
    void OnInputSelect() { current = this; }
    static Task<> OnInputUnSelect();

    static inline Ref<InteractiveInput> current;
};

} // namespace Velmora::UI::Utilities
