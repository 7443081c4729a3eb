/*
 * Loads the takes of a sound, hands out a random one and limits how often it plays. Load fills
 * loadedClips slot by slot and sets isLoaded only at the end; until then Unload does nothing.
 */
#include "Code/Audio/AudioBucket.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/SoundRandom.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

namespace AudioManager::Public {

using namespace Velmora;

Task<> AudioBucket::Load() {
    if (isLoaded)
        co_return;
    if (clips.empty()) {
        Log::Warning("[AudioAsset] has no clips.");
        co_return;
    }
    if (isLoading)
        co_return;

    isLoading = true;
    // Sized up front, so LoadedClips can show null entries until the load ends.
    loadedClips.assign(clips.size(), nullptr);
    for (std::size_t index = 0; index < clips.size(); ++index) {
        Clip clip = co_await clips[index].LoadAsync().For(this);
        loadedClips[index] = std::move(clip);
    }
    isLoading = false;
    isLoaded = true;
}

void AudioBucket::Unload() {
    if (!isLoaded)
        return;
    for (const auto& reference : clips)
        reference.ReleaseAsset();
    loadedClips.clear();
    isLoaded = false;
}

AudioBucket::Clip AudioBucket::RandomClip() const {
    return RandomTake(loadedClips);
}

bool AudioBucket::GetPlayPermission() {
    // With a playOffset of 0.2, a play at 10.0 blocks others until 10.2; a refused request does
    // not extend the wait.
    if (Time::Now() < nextPlay)
        return false;
    nextPlay = Time::Now() + playOffset;
    return true;
}

} // namespace AudioManager::Public
