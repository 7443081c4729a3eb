/*
 * Keeps the interface's sound bank loaded through AudioMaster while enabled, and holds
 * subscriptions to pointer and click events for the same time. Each is removed with the same
 * handler that added it.
 */
#include "Code/Audio/UINavigationAudio.h"

namespace Velmora::Audio {

void UINavigationAudio::OnEnable() {
    AudioMaster::OnEnable();
    EventManager::Subscribe<UIPointerEnterEvent>(this, &UINavigationAudio::OnPointerEnter);
    EventManager::Subscribe<UIClickEvent>(this, &UINavigationAudio::OnClick);
}

void UINavigationAudio::OnDisable() {
    AudioMaster::OnDisable();
    EventManager::UnSubscribe<UIPointerEnterEvent>(this, &UINavigationAudio::OnPointerEnter);
    EventManager::UnSubscribe<UIClickEvent>(this, &UINavigationAudio::OnClick);
}

} // namespace Velmora::Audio
