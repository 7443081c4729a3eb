#pragma once

#include "Code/Audio/AudioMaster.h"
#include "Code/UI/Events/UIEvents.h"

namespace Velmora::Audio {

/// Owns the bank that panels and navigation groups play their sounds from.
class UINavigationAudio : public AudioMaster<UINavigationAudio> {
public:
    /// Plays a bucket at full volume. An empty id, or a scene without the bank, is silent.
    static void Play(std::string_view id) {
        if (!id.empty() && Current() && Current()->audioManager)
            Current()->audioManager->Play(id, 1);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    // The pointer is silent: the shell's buttons make their own clicks.
    void OnPointerEnter(const UIPointerEnterEvent&) {}
    void OnClick(const UIClickEvent&) {}
};

} // namespace Velmora::Audio
