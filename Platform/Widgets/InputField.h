#pragma once

#include "Platform/Widgets/Selectable.h"
#include "Platform/Widgets/Text.h"

namespace Velmora {

/// One line of typed text. It is edited from being selected until Enter, Escape or the loss of the selection.
class InputField : public Selectable {
public:
    InputField();

    Ref<Text> label;
    Signal<const std::string&> onEndEdit;

    bool isFocused() const { return editing; }
    const std::string& text() const { return content; }
    void SetText(std::string value);

    void OnSubmit() override { SetEditing(true); }
    void OnPointerEnter(const PointerEvent&) override {}
    void OnPointerExit(const PointerEvent&) override {}
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void SetEditing(bool value);
    void ShowContent();

    std::string content;
    bool editing = false;
    std::int64_t firstEditingFrame = 0;
};

} // namespace Velmora
