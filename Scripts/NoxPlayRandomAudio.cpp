/*
 * Starts one randomly taken clip and then steers the source's volume from late frames, using a
 * single timer for both fades.
 */
#include "Scripts/NoxPlayRandomAudio.h"

#include "Platform/Audio/SoundRandom.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

void NoxPlayRandomAudio::OnStart() {
    audioSource = Object().Get<AudioSource>();
    if (!audioSource)
        audioSource = Object().Add<AudioSource>();
    if (audioClips.empty())
        return;

    audioSource->clip = RandomTake(audioClips);
    clipLength = audioSource->clip->length;
    // A 10-second clip with a 1-second fade starts fading at 9; a clip shorter than the fade gives
    // a negative time, so the fade-out begins at once.
    fadeOutStartTime = clipLength - fadeDuration;
    audioSource->volume = fadeIn ? 0 : 1;
    audioSource->Play();
    isFadingIn = fadeIn;
}

void NoxPlayRandomAudio::OnLateFrame() {
    if (!audioSource->isPlaying())
        return;

    if (isFadingIn) {
        audioSource->volume = AdvanceFade();
        isFadingIn = fadeTimer < fadeDuration;
    }
    // The fade-out takes the timer over from an unfinished fade-in.
    if (fadeOut && !isFadingOut && audioSource->time() >= fadeOutStartTime) {
        fadeTimer = 0;
        isFadingIn = false;
        isFadingOut = true;
    }
    if (isFadingOut) {
        audioSource->volume = 1 - AdvanceFade();
        isFadingOut = fadeTimer < fadeDuration;
        // Stopping ends the late-frame work; with the source still playing, the condition above
        // would hold again and restart the fade.
        if (!isFadingOut)
            audioSource->Stop();
    }
}

float NoxPlayRandomAudio::AdvanceFade() {
    fadeTimer += Time::Delta();
    return Clamp01(fadeTimer / fadeDuration);
}

} // namespace Velmora
