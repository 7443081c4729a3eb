/*
 * Waits out a short silence, then sets the volumes of two crowd sources from the match's
 * excitement on each late frame.
 */
#include "Scripts/NoxSoccerStadiumNoise.h"

#include "Platform/Core/Time.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/NoxMatchManager.h"

namespace Velmora {

namespace {
constexpr float SilentSeconds = 2;
constexpr float MurmurVolume = 0.2F;
constexpr float ExcitedVolume = 0.5F;
} // namespace

void NoxSoccerStadiumNoise::OnStart() {
    matchManager = Scenes::Find<NoxMatchManager>();
}

void NoxSoccerStadiumNoise::OnLateFrame() {
    delayStart += Time::Delta();
    if (delayStart <= SilentSeconds || !matchManager)
        return;

    audioSourceWhiteNoise->Object().SetActive(true);
    audioSourceExcitment->Object().SetActive(true);
    // At full fade, an excitement of 0 leaves the murmur at 0.2, and from 0.8 upwards it is at 1.
    audioSourceWhiteNoise->volume = Clamp01(matchManager->excitement + MurmurVolume) * firstAudioVolume;
    audioSourceExcitment->volume = matchManager->excitement * ExcitedVolume * firstAudioVolume;
    // Raised after use, so the first volumes are 0.
    firstAudioVolume = Clamp01(firstAudioVolume + Time::Delta());
}

} // namespace Velmora
