#pragma once

#include "Platform/Audio/AudioSource.h"

namespace Velmora {

/// Plays one of its clips when it starts, with optional fades.
class NoxPlayRandomAudio : public Component {
public:
    std::vector<AudioClipPtr> audioClips;
    bool fadeIn = false;
    bool fadeOut = false;
    float fadeDuration = 1; ///< Seconds.

private:
    void OnStart() override;
    void OnLateFrame() override;

    /// Advances the fade and answers how far it has come, 0..1.
    float AdvanceFade();

    Ref<AudioSource> audioSource;
    float fadeTimer = 0;
    float clipLength = 0;
    float fadeOutStartTime = 0;
    bool isFadingIn = false;
    bool isFadingOut = false;
};

} // namespace Velmora
