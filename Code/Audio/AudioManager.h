#pragma once

#include "Code/Audio/AudioCollection.h"
#include "Platform/Core/Maths.h"

namespace Velmora {
class AudioSource;
}

namespace AudioManager::Public {

/// Plays the buckets of one bank by their ids. Each Play gives the clip's length in seconds, or 0 for silence.
class AudioManager : public Velmora::Tracked {
public:
    static inline float Volume = 1;

    Velmora::Task<> LoadCollection(std::shared_ptr<AudioCollection> audioCollection);
    void UnloadCollection();
    AudioBucket* FindInCollection(std::string_view id) const;

    float Play(std::string_view id, float volume);
    float Play(std::string_view id, Velmora::Vector3 position, float volume);
    float Play(std::string_view id, Velmora::AudioSource& source, float volume);
    AudioBucket::Clip GetClip(std::string_view id) const;

    /// The shared source without a position, made on first use.
    static Velmora::AudioSource& source2D();

private:
    std::shared_ptr<AudioCollection> currentCollection;
    bool isLoading = false;
    bool isLoaded = false;
};

} // namespace AudioManager::Public
