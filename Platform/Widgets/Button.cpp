/*
 * Invokes the click signal on submit, provided that the button is interactable.
 */
#include "Platform/Widgets/Button.h"

namespace Velmora {

void Button::OnSubmit() {
    if (IsInteractable())
        onClick.Invoke();
}

} // namespace Velmora
