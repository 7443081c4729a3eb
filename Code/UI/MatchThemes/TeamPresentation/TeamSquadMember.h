/*
 * Couples a player with the position and kit he is listed with, sharing ownership of both records.
 */
#pragma once

#include "Code/Database/TeamEntry.h"

namespace Velmora::UI::MatchThemes::TeamPresentation {

/// A player as a squad list shows him.
struct TeamSquadMember : IUnique<TeamSquadMember> {
    TeamSquadMember(std::shared_ptr<PlayerEntry> player, Positions position, std::shared_ptr<KitEntry> kit)
        : player(std::move(player)), kit(std::move(kit)), position(position) {}

    // Compares identity: two members built from the same player are different.
    bool IsSame(const TeamSquadMember& other) const override { return this == &other; }

    std::shared_ptr<PlayerEntry> player;
    std::shared_ptr<KitEntry> kit;
    Positions position;
};

} // namespace Velmora::UI::MatchThemes::TeamPresentation
