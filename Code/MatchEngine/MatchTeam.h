#pragma once

#include <memory>
#include <vector>

#include "Code/Database/TeamEntry.h"
#include "Code/MatchEngine/Enums/AILevel.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Tactics/TacticPresetTypes.h"

namespace Velmora::MatchEngine {

/// What one side brings to a match.
struct MatchTeam {
    std::shared_ptr<TeamEntry> Team;
    Formations Formation{};
    /// Eleven, by formation slot; the first is the keeper.
    std::vector<std::shared_ptr<MatchPlayer>> Players;
    std::shared_ptr<Tactics::TeamTactics> TeamTactics;
    /// The only field that changes during play. `ParameterCount` means that none is chosen yet.
    TacticPresetTypes TacticPresetType = TacticPresetTypes::ParameterCount;
    bool Kit = false; ///< True for the team's away kit.
    Enums::AILevel AILevel = Enums::AILevel::Amateur;
};

} // namespace Velmora::MatchEngine
