#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Random.h"

// Thousands of people, made of a few hundred voices and the echo of the stands.
namespace Velmora::Content::Sounds {

/// Talk, with now and then a shout or a clap. It loops.
StereoSamples Murmur(float seconds, RandomGenerator& random);
/// Raised voices urging an attack on. It loops.
StereoSamples Clamour(float seconds, RandomGenerator& random);
/// A goal: everybody at once, ebbing into applause.
StereoSamples Roar(float seconds, RandomGenerator& random);

} // namespace Velmora::Content::Sounds
