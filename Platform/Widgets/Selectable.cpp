/*
 * Links pointers to the focus kept by the event system and to the press mark. A mouse hover or any
 * press takes the focus after asking IsInteractable, while release and disabling only clear the
 * mark.
 */
#include "Platform/Widgets/Selectable.h"

#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/FocusScope.h"

namespace Velmora {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object()) &&
           CanvasGroup::AlphaOf(Object()) > 0 && !EventSystem::IsCovered(Object());
}

void Selectable::Select() {
    EventSystem::Current().Select(this);
}

// The focus follows the mouse, so that only one control is ever lit.
void Selectable::OnPointerEnter(const PointerEvent& event) {
    if (event.device.kind == DeviceKind::Mouse && IsInteractable())
        Select();
}

// A navigable control in the foremost scope stays selected when the pointer leaves. Others let go,
// but only if the focus is still theirs.
void Selectable::OnPointerExit(const PointerEvent&) {
    const FocusScope* scope = FocusScope::Foremost();
    const bool keepsFocus = navigable && scope && scope->Holds(Object());
    if (!keepsFocus && EventSystem::Current().Selected() == this)
        EventSystem::Current().Select(nullptr);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable())
        return;
    Select();
    if (pressMark)
        pressMark->SetActive(true);
}

// Does not ask IsInteractable, so the mark also clears when the control was switched off during
// the press.
void Selectable::OnPointerUp(const PointerEvent&) {
    if (pressMark)
        pressMark->SetActive(false);
}

void Selectable::OnDisable() {
    OnPointerUp({});
}

} // namespace Velmora
