#pragma once

#include "Platform/Audio/AudioSource.h"

namespace Velmora {

class NoxMatchManager;

/// The crowd: a murmur while the ball is in midfield, swelling as it nears a goal.
class NoxSoccerStadiumNoise : public Component {
public:
    Ref<AudioSource> audioSourceWhiteNoise;
    Ref<AudioSource> audioSourceExcitment;
    float firstAudioVolume = 0; ///< Rises to 1 as the crowd fades in.

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<NoxMatchManager> matchManager;
    float delayStart = 0; ///< Seconds since it started.
};

} // namespace Velmora
