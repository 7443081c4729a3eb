#pragma once

#include <memory>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora {

class AudioClip;
class AudioSource;

/// The takes of one sound id.
struct NoxPlayAudioClip {
    Nox_STATICS::GAME_AUDIO audio{};
    std::vector<std::shared_ptr<AudioClip>> audioClip;
};

/// Plays short sounds by id on several sources in turn, so that they do not cut each other off.
class NoxPlayAudio : public Component {
public:
    /// As a volume or a pitch, asks for a random one.
    static constexpr float AtRandom = -1;

    std::vector<NoxPlayAudioClip> audioClips;
    std::vector<Ref<AudioSource>> audioSource;
    /// The source that plays next.
    int audioIndex = 0;

    /// Plays on the one player of the process, which is made on first use.
    static void playAudio(Nox_STATICS::GAME_AUDIO audio, float volume, float pitch);
    void playAudioClip(Nox_STATICS::GAME_AUDIO audio, float volume, float pitch);

private:
    void OnCreate() override;
};

} // namespace Velmora
