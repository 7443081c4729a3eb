#pragma once

#include "Platform/Core/Random.h"
#include "Tools/MatchSim/SimulatedUser.h"

namespace Velmora::Tools {

/// Waggles the stick and mashes every button but the pause, without a glance at the match.
class RandomUser final : public SimulatedUser {
public:
    explicit RandomUser(std::uint64_t seed) : random(seed) {}

    void Update() override;

private:
    RandomGenerator random;
    float nextMove = 0;
};

} // namespace Velmora::Tools
