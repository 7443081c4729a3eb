/*
 * Passes the pause flag and the listening object on to the running AudioSystem, which holds both;
 * without one, setting does nothing and pause() answers false.
 */
#include "Platform/Audio/AudioListener.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

void AudioListener::SetPause(bool value) {
    if (AudioSystem* audio = Runtime::Find<AudioSystem>())
        audio->isPaused = value;
}

bool AudioListener::pause() {
    const AudioSystem* audio = Runtime::Find<AudioSystem>();
    return audio && audio->isPaused;
}

void AudioListener::OnEnable() {
    if (AudioSystem* audio = Runtime::Find<AudioSystem>())
        audio->listener = Object();
}

} // namespace Velmora
