#pragma once

#include <filesystem>

#include "Platform/Audio/AudioClip.h"

// Measures of a sound, for tests that listen.
namespace Velmora::Testing {

float SecondsOf(const StereoSamples& sound);
StereoSamples Excerpt(const StereoSamples& sound, float from, float seconds);
float Peak(const StereoSamples& sound);
/// The root mean square.
float Loudness(const StereoSamples& sound);
/// The same of what lies around that frequency.
float LoudnessAround(const StereoSamples& sound, float hertz);

/// Saves "<name>.wav" in the folder that VELMORA_SOUNDS names, when it names one, for a person to hear.
void OfferToListener(const StereoSamples& sound, const std::string& name);

} // namespace Velmora::Testing
