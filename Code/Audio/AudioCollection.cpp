/*
 * Looks a bucket up by its exact name; the first match wins, and null means none.
 */
#include "Code/Audio/AudioCollection.h"

#include <algorithm>

namespace AudioManager::Public {

AudioBucket* AudioCollection::Find(std::string_view id) const {
    const auto found = std::ranges::find(buckets, id, &AudioBucket::name);
    return found == buckets.end() ? nullptr : found->get();
}

} // namespace AudioManager::Public
