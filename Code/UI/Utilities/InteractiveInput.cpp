#include "Code/UI/Utilities/InteractiveInput.h"

#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/InputField.h"

namespace Velmora::UI::Utilities {

namespace {
/// Keeps the press that ended the editing from moving the cursor as well.
constexpr int ReleaseMilliseconds = 100;
} // namespace

void InteractiveInput::OnStart() {
    inputField->onSelect.Add(this, [this] { OnInputSelect(); });
    inputField->onEndEdit.Add(this, [](const std::string&) { OnInputUnSelect(); });
}

Task<> InteractiveInput::OnInputUnSelect() {
    co_await Wait::RealMilliseconds(ReleaseMilliseconds);
    current = nullptr;
}

void InteractiveInput::OnClick() {
    if (inputField->isFocused())
        EventSystem::Current().Select(nullptr);
    else
        inputField->Select();
}

} // namespace Velmora::UI::Utilities
