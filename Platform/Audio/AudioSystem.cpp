/*
 * Keeps the voices in fixed slots and tells the backend of changes through the OnVoice hooks.
 * Start fills a free slot, EndFrame moves the clocks on by real time and frees or rewinds what has
 * ended, and Stop frees a slot early. Holding a clip is what marks a slot as busy.
 */
#include "Platform/Audio/AudioSystem.h"

#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

namespace {

/// Unlike Clamp this turns what is not a number into the lower limit.
float Limited(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

} // namespace

float AudioSystem::Voice::Gain() const {
    return Limited(volumeScale * (source ? source->volume : 1), 0, 1);
}

float AudioSystem::Voice::Pitch() const {
    return Limited(source ? source->pitch : 1, LowestPitch, HighestPitch);
}

std::optional<Vector3> AudioSystem::Voice::Place() const {
    return source && source->spatialBlend >= 0.5F ? source->Object().Position() : place;
}

void AudioSystem::Start(Voice voice) {
    // Stopping the old main voice first frees its slot, so a restart finds room even when all were
    // busy. A voice that is not a one-shot must have a source, since it is dereferenced here.
    if (const Voice* replaced = voice.isOneShot ? nullptr : MainVoiceOf(*voice.source))
        Stop(voices[SlotOf(*replaced)]);

    if (Voice* free = NextFreeVoice()) {
        *free = std::move(voice);
        OnVoiceStarted(SlotOf(*free), *free);
    }
}

AudioSystem::Voice* AudioSystem::NextFreeVoice() {
    // In turn, so that the voice that ended last is the last to be used again.
    for (std::size_t tried = 0; tried < VoiceCount; ++tried) {
        lastSlot = (lastSlot + 1) % VoiceCount;
        if (!voices[lastSlot].clip)
            return &voices[lastSlot];
    }
    return nullptr;
}

void AudioSystem::Stop(Voice& voice) {
    voice = {};
    // The reference still points into the array after the voice is cleared, so its slot can be
    // worked out.
    OnVoiceStopped(SlotOf(voice));
}

void AudioSystem::StopAllOf(const AudioSource& source) {
    for (Voice& voice : voices)
        if (voice.source.Get() == &source)
            Stop(voice);
}

const AudioSystem::Voice* AudioSystem::MainVoiceOf(const AudioSource& source) const {
    const auto found = std::ranges::find_if(
        voices, [&](const Voice& voice) { return voice.source.Get() == &source && !voice.isOneShot; });
    return found == voices.end() ? nullptr : &*found;
}

void AudioSystem::EndFrame() {
    for (Voice& voice : voices) {
        if (!voice.clip)
            continue;
        // Reported before the clock moves, so a backend first sees a new voice at time 0.
        OnVoiceUpdated(SlotOf(voice), voice);
        if (!IsHeld(voice))
            voice.time += Time::UnscaledDelta() * voice.Pitch();

        if (voice.time < voice.clip->length)
            continue;
        if (voice.Loops())
            voice.time -= voice.clip->length;
        else
            voice = {};
    }
}

} // namespace Velmora
