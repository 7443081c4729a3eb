#pragma once

#include <optional>

#include "Code/UI/MatchThemes/TeamPresentation/TeamPresentationSquadPlayer.h"
#include "Code/UI/Panels/Panel.h"

namespace Velmora::UI::MatchThemes::TeamPresentation {

/// A squad list.
class TeamSquadPresentation : public Panel {
public:
    using Players = std::span<const std::shared_ptr<PlayerEntry>>;
    using Members = std::vector<std::shared_ptr<TeamSquadMember>>;

    /// The template of a row.
    TemplateReference squadPlayer;
    Ref<SceneObject> holder;

    /// Each player takes the formation's slot of his index; those beyond it keep their own base position.
    static Members PlayersToSquadMembers(Players players, Formations formation, const TeamEntry* team,
                                         bool kitSelection);
    /// Everybody keeps his own base position.
    static Members PlayersToSquadMembers(Players players, const TeamEntry* team, bool kitSelection);

    Task<> SetSquadMembers(Members members);

private:
    std::optional<StaticPool<TeamPresentationSquadPlayer, TeamSquadMember>> pool;
};

} // namespace Velmora::UI::MatchThemes::TeamPresentation
