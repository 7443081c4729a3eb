#pragma once

#include "Code/Audio/AudioManager.h"
#include "Code/Utilities/SceneObjectSingleton.h"

namespace Velmora::Audio {

/// Keeps one sound bank loaded while it is enabled. T is the subclass.
template <class T>
class AudioMaster : public SceneObjectSingleton<T> {
public:
    std::shared_ptr<AudioManager::Public::AudioCollection> audioCollection;
    /// Replaced at every enable.
    std::unique_ptr<AudioManager::Public::AudioManager> audioManager;

protected:
    void OnEnable() override {
        audioManager = std::make_unique<AudioManager::Public::AudioManager>();
        LoadBank();
    }

    void OnDisable() override {
        if (isInitialized)
            audioManager->UnloadCollection();
    }

private:
    Task<> LoadBank() {
        co_await audioManager->LoadCollection(audioCollection).For(this);
        isInitialized = true;
    }

    bool isInitialized = false;
};

} // namespace Velmora::Audio
