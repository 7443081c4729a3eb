/*
 * Turns the calls on a source into voices of the AudioSystem, which holds the playback state. The
 * source keeps no clock or flag of its own: isPlaying() and time() look its main voice up afresh.
 * Without an audio system, starts and stops do nothing and the queries answer false and 0.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioSystem.h"

namespace Velmora {

namespace {

const AudioSystem::Voice* VoiceOf(const AudioSource& source) {
    const AudioSystem* audio = Runtime::Find<AudioSystem>();
    return audio ? audio->MainVoiceOf(source) : nullptr;
}

void Start(AudioSystem::Voice voice) {
    if (AudioSystem* audio = Runtime::Find<AudioSystem>(); audio && voice.clip)
        audio->Start(std::move(voice));
}

} // namespace

void AudioSource::Play() {
    if (IsActiveAndEnabled())
        Start({.clip = clip, .source = this});
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (IsActiveAndEnabled())
        Start({.clip = std::move(oneShot), .source = this, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::PlayClipAtPoint(AudioClipPtr oneShot, Vector3 position, float volume) {
    // With no source set, StopAllOf never matches this voice, so disabling a source cannot cut it
    // short.
    Start({.clip = std::move(oneShot), .isOneShot = true, .volumeScale = volume, .place = position});
}

void AudioSource::Stop() {
    if (AudioSystem* audio = Runtime::Find<AudioSystem>())
        audio->StopAllOf(*this);
}

bool AudioSource::isPlaying() const {
    return VoiceOf(*this) != nullptr;
}

float AudioSource::time() const {
    const AudioSystem::Voice* voice = VoiceOf(*this);
    return voice ? voice->time : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Velmora
