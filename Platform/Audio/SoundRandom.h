#pragma once

#include "Platform/Core/Random.h"
#include "Platform/Core/ResetHook.h"

namespace Velmora {

/// Picks takes, volumes and pitches, so that what is heard never changes what happens.
inline RandomGenerator& SoundRandom() {
    static RandomGenerator generator;
    static const ResetHook reset{[] { generator = RandomGenerator(); }};
    return generator;
}

/// One of the takes of a sound; empty when there is none.
template <class Takes>
typename Takes::value_type RandomTake(const Takes& takes) {
    if (takes.empty())
        return {};
    return takes[SoundRandom().Range(0, static_cast<int>(takes.size()))];
}

} // namespace Velmora
