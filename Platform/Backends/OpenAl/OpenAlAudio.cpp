/*
 * Gives each voice slot of AudioSystem an OpenAL source of its own and follows the voice through
 * its start, updates and stop. Clips are rendered to samples once and kept as buffers until Close.
 * A null `device` means silence: a failed start and a lost device both end in Close, and the voice
 * methods check for it before they touch OpenAL.
 */
#include "Platform/Backends/OpenAl/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "Platform/Core/Log.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

namespace {

/// Leaves room for a kick on top of a roar, so that the limiter seldom has work to do.
constexpr float MasterGain = 0.8F;
/// A sound that has a place is at full volume within so many metres.
constexpr float FullVolumeDistance = 15;

/// Without a sound card the drivers fill the terminal with their complaints. Our one warning says it better.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Keeps a duplicate of stderr, since dup2 replaces it for the whole process until it is put
    // back.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

// If the query fails the answer is AL_STOPPED, which OnVoiceUpdated leaves alone.
ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

OpenAlAudio::OpenAlAudio() : OpenAlAudio(OpenDefaultDeviceQuietly(), {}) {}

OpenAlAudio::OpenAlAudio(ALCdevice* opened, std::span<const int> format) : device(opened) {
    std::vector<ALCint> attributes(format.begin(), format.end());
    // The list ends with a 0 after its last pair, so `format` must not bring a terminator of its
    // own.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("[Audio] There is no sound device. The game plays in silence.");
        Close();
        return;
    }

    alListenerf(AL_GAIN, MasterGain);
    alGenSources(VoiceCount, sources.data());
    for (const ALuint source : sources) {
        // Positions count from the listener, as AsHeard works them out, so OpenAL's own listener
        // never has to move.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_REFERENCE_DISTANCE, FullVolumeDistance);
    }
}

OpenAlAudio::~OpenAlAudio() {
    Close();
}

// The order matters: a buffer cannot be deleted while a source uses it, a context should not be
// current when destroyed, and a device closes only after its contexts. Pointers are cleared on the
// way, so the destructor may call this again after a lost device.
void OpenAlAudio::Close() {
    if (context) {
        alDeleteSources(VoiceCount, sources.data());
        for (const auto& [clip, buffer] : std::exchange(buffers, {}))
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device)
        alcCloseDevice(std::exchange(device, nullptr));
}

bool OpenAlAudio::IsConnected() const {
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &isConnected);
    return isConnected == ALC_TRUE;
}

void OpenAlAudio::EndFrame() {
    // Comes before the base class's work, so that whatever it calls already finds the device null.
    if (device && !IsConnected()) {
        Log::Warning("[Audio] The sound device is gone. The game plays on in silence.");
        Close();
    }
    AudioSystem::EndFrame();
}

void OpenAlAudio::Preload(std::span<const AudioClipPtr> clips) {
    if (!device)
        return;
    std::vector<AudioClipPtr> missing(clips.begin(), clips.end());
    std::erase_if(missing, [this](const AudioClipPtr& clip) { return buffers.contains(clip); });
    renderer.RenderAhead(missing);
}

unsigned OpenAlAudio::BufferOf(const AudioClipPtr& clip) {
    // A clip that is new to the map gets 0, which is AL_NONE and never a real buffer, and so is
    // rendered here.
    ALuint& buffer = buffers[clip];
    if (buffer == AL_NONE) {
        const StereoSamples samples = renderer.Take(clip);
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.interleaved.data(),
                     static_cast<ALsizei>(std::span(samples.interleaved).size_bytes()), samples.sampleRate);
    }
    return buffer;
}

void OpenAlAudio::OnVoiceStarted(std::size_t slot, const Voice& voice) {
    if (!device)
        return;
    // Rewinding frees the source to take another buffer and puts it in AL_INITIAL, from which
    // OnVoiceUpdated starts it.
    alSourceRewind(sources[slot]);
    alSourcei(sources[slot], AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
}

void OpenAlAudio::OnVoiceUpdated(std::size_t slot, const Voice& voice) {
    if (!device)
        return;
    const ALuint source = sources[slot];
    const std::optional<Vector3> place = voice.Place();
    const Vector3 heard = place ? AsHeard(*place) : Vector3{};
    alSourcef(source, AL_GAIN, voice.Gain());
    alSourcef(source, AL_PITCH, voice.Pitch());
    alSourcei(source, AL_LOOPING, voice.Loops());
    // Clips are uploaded in stereo, which OpenAL Soft does not place in space unless told to.
    // Sounds without a place go straight to the output channels instead.
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, place.has_value());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, !place);
    alSource3f(source, AL_POSITION, heard.x, heard.y, heard.z);

    // AL_STOPPED matches neither branch, so a sound that has run out is not started again.
    const ALint state = StateOf(source);
    if (IsHeld(voice) && state == AL_PLAYING)
        alSourcePause(source);
    else if (!IsHeld(voice) && (state == AL_INITIAL || state == AL_PAUSED))
        alSourcePlay(source);
}

void OpenAlAudio::OnVoiceStopped(std::size_t slot) {
    if (device)
        alSourceStop(sources[slot]);
}

// Turns a place in the world into one relative to the listener. A sound 5 ahead, at local (0, 0,
// 5), becomes (0, 0, -5). With no listener, the world's origin serves as one.
Vector3 OpenAlAudio::AsHeard(Vector3 place) const {
    const Vector3 local = listener ? Inverse(listener->Rotation()) * (place - listener->Position()) : place;
    // OpenAL is right-handed: its listener looks along -z.
    return {local.x, local.y, -local.z};
}

} // namespace Velmora
