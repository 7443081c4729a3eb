#pragma once

#include <vector>

#include "Platform/Audio/AudioSystem.h"

namespace Velmora::Testing {

/// An audio system that notes what it is asked to play.
class SoundSpy : public AudioSystem {
public:
    struct Played {
        AudioClipPtr clip;
        const AudioSource* source;
        float volume; ///< As asked for, before any limit.
        float pitch;
    };

    std::vector<Played> played;

private:
    void OnVoiceStarted(std::size_t, const Voice& voice) override {
        const AudioSource* source = voice.source;
        played.push_back(
            {voice.clip, source, voice.volumeScale * (source ? source->volume : 1), source ? source->pitch : 1});
    }
};

} // namespace Velmora::Testing
