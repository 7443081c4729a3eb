#pragma once

#include "Code/Database/TeamEntry.h"

namespace Velmora {

class DatabaseService {
public:
    /// Every team of the folder "Database", which is read once.
    static const std::vector<std::shared_ptr<TeamEntry>>& LoadTeams();
    /// The shared record of one team.
    static std::shared_ptr<TeamEntry> LoadTeam(Nox_STATICS::TEAMS team);
    static Color RandomColor();
};

} // namespace Velmora
