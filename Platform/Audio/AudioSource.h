#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Maths.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// Plays clips, on real time. Its fields may change while it plays; it falls silent when it is disabled.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    float volume = 1; ///< Anything above 1 is heard as 1.
    float pitch = 1;  ///< Also its speed. Anything below AudioSystem::LowestPitch is heard as that.
    bool loop = false;
    bool playOnEnable = false;
    /// From a half up the sound comes from its object's place; below that, from everywhere.
    float spatialBlend = 0;

    /// Starts `clip` from its beginning, in place of the one that plays.
    void Play();
    /// Plays a clip to its end, over whatever else plays.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();

    /// Whether `clip` has been started and has not ended. A paused clip still counts.
    bool isPlaying() const;
    /// Seconds into `clip`; 0 when it does not play.
    float time() const;

    static void PlayClipAtPoint(AudioClipPtr oneShot, Vector3 position, float volume = 1);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora
