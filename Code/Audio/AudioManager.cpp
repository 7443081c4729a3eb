#include "Code/Audio/AudioManager.h"

namespace AudioManager::Public {

Velmora::Task<> AudioManager::LoadCollection(std::shared_ptr<AudioCollection>) {
    co_return;
}

void AudioManager::UnloadCollection() {}

float AudioManager::Play(std::string_view, float) {
    return 0;
}

} // namespace AudioManager::Public
