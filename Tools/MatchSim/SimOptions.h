#pragma once

#include <optional>
#include <string>

#include "Tools/HeadlessGame.h"
#include "Tools/MatchSim/SimulatedUser.h"

namespace Velmora::Tools {

struct SimOptions {
    /// What is left empty is drawn from the match's seed.
    struct Side {
        std::optional<Nox_STATICS::TEAMS> team;
        std::optional<Formations> formation;
        std::optional<AILevel> level;
    };

    MatchSetup SetupOf(int matchIndex) const;

    int matches = 1;
    std::uint64_t seed = 1;
    int jobs = 1;
    int fps = HeadlessGame::DefaultFps;
    UserKind user = UserKind::none;
    Side home;
    Side away;
    std::string trace; ///< Where the first match is written as CSV; empty for nowhere.
};

} // namespace Velmora::Tools
