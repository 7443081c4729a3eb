#pragma once

#include "Code/Data/DayTimes.h"
#include "Code/Database/TeamEntry.h"
#include "Code/MatchEngine/Enums/AILevel.h"

namespace Shared::Responses {

/// Describes a match to be created. It is a value: copies share only the two cloned teams.
struct MatchCreateRequest {
    enum class UserTeam { None, Home, Away };

    MatchCreateRequest() = default;
    /// Clones both teams and numbers their players 0-21. Throws `std::out_of_range` for a team of fewer than eleven.
    MatchCreateRequest(const Velmora::TeamEntry& homeTeam, const Velmora::TeamEntry& awayTeam);

    std::shared_ptr<Velmora::TeamEntry> homeTeam;
    std::shared_ptr<Velmora::TeamEntry> awayTeam;
    /// How well the computer's side plays.
    Velmora::AILevel aiLevel = Velmora::AILevel::Legendary;
    UserTeam userTeam = UserTeam::None;
    Velmora::DayTimes dayTime = Velmora::DayTimes::Night;

    /// True asks for the away team.
    const std::shared_ptr<Velmora::TeamEntry>& GetTeam(bool homeOrAway) const {
        return homeOrAway ? awayTeam : homeTeam;
    }
};

} // namespace Shared::Responses

namespace Velmora {
using Shared::Responses::MatchCreateRequest;
} // namespace Velmora
