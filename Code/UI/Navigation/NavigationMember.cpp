/*
 * Switches a member between selected and unselected looks when its NavigationManager says so, and
 * reports clicks to it.
 */
#include "Code/UI/Navigation/NavigationMember.h"

namespace Velmora::UI::Navigation {

void NavigationMember::OnPointerClick(const PointerEvent& event) {
    InteractiveUIElement::OnPointerClick(event);
    if (IsInteractable() && OnNavigationMemberClick)
        OnNavigationMemberClick();
}

void NavigationMember::SetAsActiveMember() {
    // The selected member ignores further clicks until NoLongerActive makes it interactable again,
    // unless disableSingleForcing is set.
    if (!disableSingleForcing)
        SetIsInteractable(false);
    blockAnimations = false;
    StopAll(true);
    onDeactiveAnimation.Stop();
    isCurrentlySelected = true;

    onActive.Invoke();
    onActiveAnimation.Play(*this);
    Animators::PlayAll(pointerExitAnimation, *this);
}

void NavigationMember::NoLongerActive() {
    onDeactive.Invoke();
    StopAll(true);
    // Ends the selected look's animation before the opposite one plays.
    onActiveAnimation.Stop();
    if (!Object().IsActiveInHierarchy())
        return;

    isCurrentlySelected = false;
    SetIsInteractable(true);
    onDeactiveAnimation.Play(*this);
}

} // namespace Velmora::UI::Navigation
