#pragma once

#include <cstdint>
#include <memory>

namespace Velmora::Tools {

/// Spelt as on the command line.
enum class UserKind { none, bot, random };

/// Plays the home side through device events alone.
class SimulatedUser {
public:
    virtual ~SimulatedUser() = default;
    /// Called before every frame of the match.
    virtual void Update() = 0;
};

/// Empty for `UserKind::none`. A user draws from a generator of his own, never from the game's.
std::unique_ptr<SimulatedUser> CreateUser(UserKind kind, std::uint64_t seed);

} // namespace Velmora::Tools
