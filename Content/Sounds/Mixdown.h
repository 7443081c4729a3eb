#pragma once

#include "Content/Sounds/Track.h"
#include "Platform/Audio/AudioClip.h"

// The last steps from tracks to a clip.
namespace Velmora::Content::Sounds {

/// The two tracks as they sound in a stadium. `wet` is the level of the stands' echo; 0 leaves them dry.
StereoSamples InStadium(const Track& left, const Track& right, float wet);

void ScaleToPeak(StereoSamples& sound, float peak);
/// Sets the root mean square, and rounds off the few peaks that would then come near full scale.
void ScaleToLoudness(StereoSamples& sound, float loudness);
void FadeOut(StereoSamples& sound, float seconds);
/// Cuts that much off the end and fades it into the beginning, so that the rest loops without a seam.
void CloseLoop(StereoSamples& sound, float overlapSeconds);

} // namespace Velmora::Content::Sounds
