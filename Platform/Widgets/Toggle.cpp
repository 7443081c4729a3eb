/*
 * Keeps the check mark in step on every set, but signals only when the state flips.
 */
#include "Platform/Widgets/Toggle.h"

namespace Velmora {

void Toggle::SetIsOn(bool value) {
    if (checkMark)
        checkMark->SetActive(value);
    if (std::exchange(on, value) != value)
        onValueChanged.Invoke(value);
}

void Toggle::OnSubmit() {
    if (IsInteractable())
        SetIsOn(!on);
}

} // namespace Velmora
