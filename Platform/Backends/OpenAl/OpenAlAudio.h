#pragma once

#include <map>
#include <span>
#include <utility>

#include <AL/alc.h>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/ClipRenderer.h"

namespace Velmora {

/// Sound through OpenAL Soft. With no device, or once the device is gone, it warns once and carries on in silence.
class OpenAlAudio : public AudioSystem {
public:
    /// Plays on the system's default device.
    OpenAlAudio();
    ~OpenAlAudio() override;

    void Preload(std::span<const AudioClipPtr> clips) override;
    void EndFrame() override;

protected:
    /// Takes ownership of the device, which may be null. `format` holds pairs of context attributes.
    OpenAlAudio(ALCdevice* opened, std::span<const int> format);

    virtual bool IsConnected() const;

    ALCdevice* device; ///< Null while silent.

private:
    void OnVoiceStarted(std::size_t slot, const Voice& voice) override;
    void OnVoiceUpdated(std::size_t slot, const Voice& voice) override;
    void OnVoiceStopped(std::size_t slot) override;

    unsigned BufferOf(const AudioClipPtr& clip);
    Vector3 AsHeard(Vector3 place) const;
    void Close();

    ALCcontext* context = nullptr;
    std::array<unsigned, VoiceCount> sources{};
    std::map<AudioClipPtr, unsigned> buffers;
    ClipRenderer renderer;
};

} // namespace Velmora
