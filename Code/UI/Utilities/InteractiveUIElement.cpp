/*
 * Drives an element's animations and signals as it appears, is pointed at, is clicked and
 * disappears. The gamepad's OnSnap, OnSnapLeft and OnClick forward to the pointer handlers, so
 * both kinds of input obey the same checks. From a click until its animations end, blockAnimations
 * holds back further clicks and hover looks, while isHovered still follows the pointer so that
 * FinishClick can restore the right look.
 */
#include "Code/UI/Utilities/InteractiveUIElement.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Widgets/CanvasGroup.h"

namespace Velmora::UI {

using Animators::PlayAll;

void InteractiveUIElement::OnEnable() {
    // The flag is still set if the element was switched off before FinishClick ran. Left set, it
    // would go on refusing clicks and hovers.
    if (std::exchange(blockAnimations, false))
        PlayAll(pointerExitAnimation, *this);
}

void InteractiveUIElement::OnDisable() {
    StopAll(false);
}

void InteractiveUIElement::SetRaycast(bool value) {
    canvasGroup->blocksRaycasts = value;
    canvasGroup->interactable = value;
}

void InteractiveUIElement::Appear() {
    if (Object().IsBeingDestroyed())
        return;
    Object().SetActive(true);
    blockAnimations = false;
    // Still inactive after SetActive means that a parent is off or the component disabled. No
    // animation is played then, and the element goes straight to its final state.
    if (!IsActiveAndEnabled()) {
        canvasGroup->alpha = 1;
        return FinishAppearing();
    }

    StopAll(false);
    // Without this, interaction would have to wait for FinishAppearing.
    if (dontWaitAnimationToEnableInteraction || appearAnimation.empty())
        isInteractable = true;
    PlayAll(appearAnimation, *this, [this] { FinishAppearing(); });
}

void InteractiveUIElement::FinishAppearing() {
    isInteractable = true;
    onAppeared.Invoke();
}

void InteractiveUIElement::Disappear() {
    if (!IsActiveAndEnabled()) {
        canvasGroup->alpha = 0;
        return Object().SetActive(false);
    }

    // Refuses clicks and hovers while the element fades out.
    isInteractable = false;
    StopAll(false);
    PlayAll(pointerExitAnimation, *this);
    PlayAll(disappearAnimation, *this, [this] {
        if (!keepGameObjectActiveWhenDisappeared)
            Object().SetActive(false);
    });
}

void InteractiveUIElement::StopAll(bool ignoreAppearAnimations) {
    if (blockAnimations)
        Log::Info("kills.");
    // ShowHover passes true, so that a hover does not cut short an element's appearing or
    // disappearing.
    if (!ignoreAppearAnimations) {
        Animators::StopAll(appearAnimation);
        Animators::StopAll(disappearAnimation);
    }
    Animators::StopAll(pointerHoverAnimation);
    Animators::StopAll(pointerExitAnimation);
    Animators::StopAll(pointerClickAnimation);
}

void InteractiveUIElement::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable() || blockAnimations)
        return;
    AbstractInteractiveUI::OnPointerClick(event);
    StopAll(false);
    onClick.Invoke();
    // Without click animations nothing is blocked, and onLateClick follows onClick directly.
    if (pointerClickAnimation.empty())
        return onLateClick.Invoke();

    blockAnimations = true;
    PlayAll(pointerClickAnimation, *this, [this] { FinishClick(); });
}

void InteractiveUIElement::FinishClick() {
    // Has to be cleared before PointerEnter or PointerExit, as ShowHover refuses while it is set.
    blockAnimations = false;
    onLateClick.Invoke();
    if (isHovered)
        PointerEnter();
    else
        PointerExit();
}

void InteractiveUIElement::OnPointerEnter(const PointerEvent& event) {
    // The event bus hears only of hovers that took effect. FinishClick calls PointerEnter directly
    // and so sends no second bus event.
    if (PointerEnter())
        AbstractInteractiveUI::OnPointerEnter(event);
}

void InteractiveUIElement::OnPointerExit(const PointerEvent& event) {
    if (PointerExit())
        AbstractInteractiveUI::OnPointerExit(event);
}

bool InteractiveUIElement::PointerEnter() {
    return ShowHover(true, pointerHoverAnimation, onHover);
}

bool InteractiveUIElement::PointerExit() {
    return ShowHover(false, pointerExitAnimation, onUnHover);
}

bool InteractiveUIElement::ShowHover(bool hovered, Animations& look, const Signal<>& announcement) {
    // Recorded before the check, so a pointer that leaves during a click animation is known to be
    // gone when FinishClick runs.
    isHovered = hovered;
    if (!IsInteractable() || blockAnimations)
        return false;
    StopAll(true);
    PlayAll(look, *this);
    announcement.Invoke();
    return true;
}

ScrollRect* InteractiveUIElement::OnSnap() {
    if (isSnappable())
        OnPointerEnter({});
    return SnappableComponent::OnSnap();
}

void InteractiveUIElement::OnSnapLeft() {
    if (isSnappable())
        OnPointerExit({});
}

void InteractiveUIElement::OnClick() {
    if (isSnappable())
        OnPointerClick({});
}

} // namespace Velmora::UI
