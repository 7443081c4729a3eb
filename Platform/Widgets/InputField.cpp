#include "Platform/Widgets/InputField.h"

#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"

namespace Velmora {
namespace {

void EraseLastCharacter(std::string& utf8) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!utf8.empty() && continuesCharacter(utf8.back()))
        utf8.pop_back();
    if (!utf8.empty())
        utf8.pop_back();
}

} // namespace

InputField::InputField() {
    onSelect.Add([this] { SetEditing(true); });
    onDeselect.Add([this] { SetEditing(false); });
}

void InputField::SetText(std::string value) {
    content = std::move(value);
    ShowContent();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetEditing(IsInteractable());
}

void InputField::OnFrame() {
    // The press that began the editing must not also end it.
    if (!editing || Time::FrameCount() == firstEditingFrame)
        return;
    content += Devices::TextThisFrame();
    if (Devices::TakePress(Control::Backspace))
        EraseLastCharacter(content);
    ShowContent();
    if (Devices::TakePress(Control::Enter) || Devices::TakePress(Control::Escape))
        SetEditing(false);
}

void InputField::SetEditing(bool value) {
    if (std::exchange(editing, value) == value)
        return;
    firstEditingFrame = Time::FrameCount();
    ShowContent();
    if (!editing)
        onEndEdit.Invoke(content);
}

void InputField::ShowContent() {
    if (label)
        label->SetText(editing ? content + '|' : content);
}

} // namespace Velmora
