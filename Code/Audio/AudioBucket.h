#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Resources.h"

namespace Velmora {
class AudioClip;
}

namespace AudioManager::Public {

/// Interchangeable takes of one sound.
class AudioBucket : public Velmora::Tracked {
public:
    using Clip = std::shared_ptr<Velmora::AudioClip>;

    /// The id by which it is played.
    std::string name;
    std::vector<Velmora::AssetReference<Velmora::AudioClip>> clips;
    /// Seconds before it may play again.
    float playOffset = 0.2F;
    float Volume = 1;

    const std::vector<Clip>& LoadedClips() const { return loadedClips; }
    bool IsLoaded() const { return isLoaded; }

    /// Ends at once while another load is running.
    Velmora::Task<> Load();
    void Unload();
    Clip RandomClip() const;
    /// True at most once in `playOffset` seconds of game time.
    bool GetPlayPermission();

private:
    std::vector<Clip> loadedClips;
    float nextPlay = 0;
    bool isLoading = false;
    bool isLoaded = false;
};

} // namespace AudioManager::Public
