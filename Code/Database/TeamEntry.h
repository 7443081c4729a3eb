#pragma once

#include <vector>

#include "Code/Data/Formations.h"
#include "Code/Database/KitEntry.h"
#include "Code/Database/LogoEntry.h"
#include "Code/Database/PlayerEntry.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora::Database {

/// A national team. The records under "Database/" are shared; a match plays with clones of them.
class TeamEntry {
public:
    TeamEntry() = default;
    /// The players point back at their team, so a copy has to be a `Clone`.
    TeamEntry(const TeamEntry&) = delete;
    TeamEntry& operator=(const TeamEntry&) = delete;

    std::string TeamName = "New Team";
    float teamRating = 0;
    Nox_STATICS::TEAMS team = Nox_STATICS::TEAMS::NONE;
    /// The two kit textures are filled when a player is first dressed.
    std::shared_ptr<Texture> teamPlayerTexture;
    std::shared_ptr<Texture> teamGoalKeeperTexture;
    std::shared_ptr<LogoEntry> TeamLogo;
    std::shared_ptr<KitEntry> HomeKit;
    std::shared_ptr<KitEntry> AwayKit;
    /// Eleven, by squad slot; slot 0 is the goalkeeper.
    std::vector<std::shared_ptr<PlayerEntry>> Players;
    Formations Formation = Formations::_4_4_2;
    bool IsValid = false;

    /// The resource of a kit texture for the footballers: "ALL_" + team, then "_AWAY" for the away kit and "_GK" for
    /// the keeper's.
    static std::string KitTexturePath(Nox_STATICS::TEAMS team, bool awayKit, bool keeper);
    /// Makes the kit textures those of the home or the away kit, so that the players of a match record wear it.
    void WearKit(bool awayKit);

    int Overall() const;
    /// Shares the kits and the logo, and clones the players.
    std::shared_ptr<TeamEntry> Clone() const;

    void Read(const DataNode& data);
};

} // namespace Velmora::Database

namespace Velmora {
using Database::TeamEntry;
} // namespace Velmora
