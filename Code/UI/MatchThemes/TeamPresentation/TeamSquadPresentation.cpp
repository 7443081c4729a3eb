/*
 * Builds squad lists and shows them in pooled rows. Both PlayersToSquadMembers overloads lead to
 * LineUp, which pairs each player with a position and one shared kit; SetSquadMembers hands the
 * result to the pool.
 */
#include "Code/UI/MatchThemes/TeamPresentation/TeamSquadPresentation.h"

#include "Code/Data/FormationRules.h"
#include "Code/Data/PositionRules.h"

namespace Velmora::UI::MatchThemes::TeamPresentation {

namespace {

TeamSquadPresentation::Members LineUp(TeamSquadPresentation::Players players, std::span<const Positions> slots,
                                      const TeamEntry* team, bool kitSelection) {
    // Without a team the members carry no kit.
    const std::shared_ptr<KitEntry> kit = !team ? nullptr : kitSelection ? team->AwayKit : team->HomeKit;
    TeamSquadPresentation::Members members;
    for (std::size_t index = 0; index < players.size(); ++index) {
        // With 11 slots, the player at index 11 is the first to fall back to his base position.
        const Positions position =
            index < slots.size() ? slots[index] : PositionRules::GetBasePosition(players[index]->Position());
        members.push_back(std::make_shared<TeamSquadMember>(players[index], position, kit));
    }
    return members;
}

} // namespace

TeamSquadPresentation::Members TeamSquadPresentation::PlayersToSquadMembers(Players players, Formations formation,
                                                                            const TeamEntry* team, bool kitSelection) {
    return LineUp(players, FormationRules::GetTeamFormation(formation).Positions, team, kitSelection);
}

TeamSquadPresentation::Members TeamSquadPresentation::PlayersToSquadMembers(Players players, const TeamEntry* team,
                                                                            bool kitSelection) {
    // No slots, so the fallback in LineUp applies to everybody.
    return LineUp(players, {}, team, kitSelection);
}

Task<> TeamSquadPresentation::SetSquadMembers(Members members) {
    // Built on the first call, from the template and holder set by then, and reused afterwards.
    if (!pool)
        pool.emplace(squadPlayer, holder, false);
    return pool->SetMembers(std::move(members));
}

} // namespace Velmora::UI::MatchThemes::TeamPresentation
