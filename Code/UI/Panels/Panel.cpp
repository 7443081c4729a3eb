/*
 * Runs a panel through Appear and Disappear. Each flips isActive, stops the opposite animations,
 * calls its starting hook, plays its list and reaches the finishing hook when the list ends, or at
 * once if it is empty. Overrides of the hooks should call the base, which handles input, sounds,
 * signals and the root's switching off.
 */
#include "Code/UI/Panels/Panel.h"

#include <utility>

#include "Code/Audio/UINavigationAudio.h"
#include "Platform/Widgets/CanvasGroup.h"

namespace Velmora::UI {

void Panel::OnEnable() {
    EventManager::Subscribe<Events::CloseAllPanelsEvent>(this, &Panel::CloseAll);
}

void Panel::OnDisable() {
    EventManager::UnSubscribe<Events::CloseAllPanelsEvent>(this, &Panel::CloseAll);
}

void Panel::OnFrame() {
    if (std::exchange(PreviewAppear, false))
        AppearPreview();
    if (std::exchange(PreviewDisappear, false))
        DisappearPreview();
}

void Panel::Appear() {
    if (isActive)
        return;
    isActive = true;
    canvasGroup->Object().SetActive(true);
    if (!IsActiveAndEnabled())
        return;

    // Otherwise a fade-out still under way could end in OnDisappeared and switch the reopened root
    // off.
    Animators::StopAll(disappearAnimation);
    OnAppearing();
    if (appearAnimation.empty())
        return OnAppeared();
    Animators::PlayAll(appearAnimation, *this, [this] { OnAppeared(); });
}

void Panel::Disappear() {
    if (!isActive || !IsActiveAndEnabled())
        return;
    isActive = false;
    // Input goes off before the fade starts, so a panel on its way out takes no more clicks.
    Deactivated();
    // With the root already out of sight there is nothing to fade, and the disappearing hooks are
    // skipped.
    if (!canvasGroup->Object().IsActiveInHierarchy())
        return;

    Animators::StopAll(appearAnimation);
    OnDisappearing();
    if (disappearAnimation.empty())
        return OnDisappeared();
    Animators::PlayAll(disappearAnimation, *this, [this] { OnDisappeared(); });
}

void Panel::OnAppearing() {
    SetTakesInput(true);
    OnAppearingEvent.Invoke();
    Audio::UINavigationAudio::Play(appearSoundId);
}

void Panel::OnDisappearing() {
    OnDisappearingEvent.Invoke();
    Audio::UINavigationAudio::Play(disappearSoundId);
}

void Panel::OnAppeared() {
    AppearedEvent.Invoke();
}

void Panel::Deactivated() {
    SetTakesInput(false);
}

void Panel::OnDisappeared() {
    if (!dontDisableWhenDisappear)
        canvasGroup->Object().SetActive(false);
    DisappearEvent.Invoke();
}

void Panel::SetTakesInput(bool value) {
    canvasGroup->blocksRaycasts = value;
    canvasGroup->interactable = value;
}

} // namespace Velmora::UI
