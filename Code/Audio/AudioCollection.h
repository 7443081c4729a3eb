/*
 * Holds a bank's buckets in shared ownership; Find lends out a raw pointer that the caller must
 * not delete.
 */
#pragma once

#include <span>

#include "Code/Audio/AudioBucket.h"

namespace AudioManager::Public {

/// A sound bank.
class AudioCollection {
public:
    std::vector<std::shared_ptr<AudioBucket>> buckets;

    std::span<const std::shared_ptr<AudioBucket>> Buckets() const { return buckets; }
    AudioBucket* Find(std::string_view id) const;
};

} // namespace AudioManager::Public
