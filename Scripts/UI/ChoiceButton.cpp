/*
 * Moves the frame to the clicked button, dims its siblings' pictures, plays the click and only
 * then hands the choice to the derived class through OnChosen.
 */
#include "Scripts/UI/ChoiceButton.h"

#include "Platform/Widgets/Selectable.h"
#include "Scripts/UI/ClickSounds.h"

namespace Velmora {
namespace {

constexpr Color Dimmed{0.5F, 0.5F, 0.5F, 1};

} // namespace

void ChoiceButton::onClick() {
    for (ChoiceButton* button : Object().Parent()->GetAllInChildren<ChoiceButton>()) {
        button->selectedFrame->SetActive(button == this);
        if (button->myImage)
            button->myImage->color = button == this ? Colors::White : Dimmed;
    }
    PlaySimpleClick();
    OnChosen();
}

void ChoiceButton::Preselect() {
    // The whole click runs, so a picker that opens also plays the sound and calls OnChosen.
    onClick();
    Object().Get<Selectable>()->Select();
}

} // namespace Velmora
