/*
 * Maps a kind of user to the object that plays it; `none` yields null, so callers must check
 * before they use the result.
 */
#include "Tools/MatchSim/SimulatedUser.h"

#include "Tools/MatchSim/BotUser.h"
#include "Tools/MatchSim/RandomUser.h"

namespace Velmora::Tools {

std::unique_ptr<SimulatedUser> CreateUser(UserKind kind, std::uint64_t seed) {
    switch (kind) {
    case UserKind::bot: return std::make_unique<BotUser>();
    case UserKind::random: return std::make_unique<RandomUser>(seed);
    case UserKind::none: break;
    }
    return nullptr;
}

} // namespace Velmora::Tools
