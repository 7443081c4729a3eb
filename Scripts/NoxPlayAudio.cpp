/*
 * Routes sounds through one shared player that outlives scene changes and spreads them over a ring
 * of sources.
 */
#include "Scripts/NoxPlayAudio.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/SoundRandom.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora {

namespace {

constexpr float MinRandomVolume = 0.2F;
constexpr float MaxRandomPitch = 1.2F;

Ref<NoxPlayAudio> instance;

} // namespace

void NoxPlayAudio::OnCreate() {
    Object().KeepAcrossScenes();
    // A later player does not take over from the one in use.
    if (!instance)
        instance = this;
}

void NoxPlayAudio::playAudio(Nox_STATICS::GAME_AUDIO audio, float volume, float pitch) {
    if (!instance)
        Instantiate("NoxPlayAudio");
    // Tested again because the new object registers itself in OnCreate; if none could be made, the
    // sound is dropped.
    if (instance)
        instance->playAudioClip(audio, volume, pitch);
}

void NoxPlayAudio::playAudioClip(Nox_STATICS::GAME_AUDIO audio, float volume, float pitch) {
    const auto entry = std::ranges::find(audioClips, audio, &NoxPlayAudioClip::audio);
    if (entry == audioClips.end())
        return;

    // Needs at least one source. With three, the order is 0, 1, 2, 0, so a fourth sound takes over
    // the first source even if it is still playing.
    AudioSource& source = *audioSource[audioIndex];
    source.clip = RandomTake(entry->audioClip);
    source.volume = volume == AtRandom ? SoundRandom().Range(MinRandomVolume, 1.0F) : volume;
    // Drawn over the pitches that the platform plays: lower ones would all be heard at its lowest.
    source.pitch = pitch == AtRandom ? SoundRandom().Range(AudioSystem::LowestPitch, MaxRandomPitch) : pitch;
    source.Play();
    audioIndex = (audioIndex + 1) % static_cast<int>(audioSource.size());
}

} // namespace Velmora
