/*
 * Loads one bank at a time and plays its buckets by id. The Play overloads differ chiefly in where
 * the sound comes out: each looks up the bucket and gives PlayFrom a small callable for the shared
 * 2D source, a point in space or the caller's source. FindInCollection gives null until the whole
 * bank has loaded, so earlier plays are silent and return 0.
 */
#include "Code/Audio/AudioManager.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/SceneObject.h"

namespace AudioManager::Public {

using namespace Velmora;

namespace {

Ref<AudioSource> m_source2D;

/// Hands a take of the bucket and its volume to `play`, unless the bucket has only just played.
float PlayFrom(AudioBucket* bucket, float volume, auto play) {
    // Permission is used up here, even if no clip turns up below.
    if (!bucket || !bucket->GetPlayPermission())
        return 0;
    const AudioClipPtr clip = bucket->RandomClip();
    if (!clip)
        return 0;
    // The three volumes multiply: 0.5 overall, 0.8 for the bucket and 1 for the call give 0.4.
    play(clip, AudioManager::Volume * bucket->Volume * volume);
    return clip->length;
}

} // namespace

Task<> AudioManager::LoadCollection(std::shared_ptr<AudioCollection> audioCollection) {
    // A call is ignored while a bank is loading or loaded, so changing banks takes an
    // UnloadCollection first.
    if (isLoading || isLoaded)
        co_return;
    isLoading = true;
    for (const auto& bucket : audioCollection->Buckets())
        co_await bucket->Load().For(this);
    currentCollection = std::move(audioCollection);
    isLoading = false;
    isLoaded = true;
}

void AudioManager::UnloadCollection() {
    if (!isLoaded)
        return;
    for (const auto& bucket : currentCollection->Buckets())
        bucket->Unload();
    isLoaded = false;
}

AudioBucket* AudioManager::FindInCollection(std::string_view id) const {
    // currentCollection is null until the first load ends, so this test must come before it is
    // used.
    if (!isLoaded)
        return nullptr;
    AudioBucket* bucket = currentCollection->Find(id);
    if (!bucket)
        Log::Warning("bucket {} is not found in collection.", id);
    return bucket;
}

float AudioManager::Play(std::string_view id, float volume) {
    AudioBucket* bucket = FindInCollection(id);
    if (!bucket)
        Log::Warning("Bucket not found {}", id);
    return PlayFrom(bucket, volume, [](const AudioClipPtr& clip, float level) { source2D().PlayOneShot(clip, level); });
}

float AudioManager::Play(std::string_view id, Vector3 position, float volume) {
    return PlayFrom(FindInCollection(id), volume, [position](const AudioClipPtr& clip, float level) {
        AudioSource::PlayClipAtPoint(clip, position, level);
    });
}

float AudioManager::Play(std::string_view id, AudioSource& source, float volume) {
    return PlayFrom(FindInCollection(id), volume,
                    [&source](const AudioClipPtr& clip, float level) { source.PlayOneShot(clip, level); });
}

AudioBucket::Clip AudioManager::GetClip(std::string_view id) const {
    const AudioBucket* bucket = FindInCollection(id);
    // Asks for no play permission, so fetching a clip neither waits for playOffset nor starts it.
    return bucket ? bucket->RandomClip() : nullptr;
}

AudioSource& AudioManager::source2D() {
    if (!m_source2D)
        m_source2D = SceneObject::Create("source2D").Add<AudioSource>();
    return *m_source2D;
}

} // namespace AudioManager::Public
