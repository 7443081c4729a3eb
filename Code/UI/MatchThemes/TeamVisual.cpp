/*
 * Shows a team's name, overall rating, logo and squad list, finishing once the list has taken its
 * members.
 */
#include "Code/UI/MatchThemes/TeamVisual.h"

#include "Code/UI/Graphics/TeamLogoMaterial.h"
#include "Code/UI/Utilities/ImageFiller.h"
#include "Code/UI/Utilities/OverallFill.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI::MatchThemes {

Task<> TeamVisual::SetTeam(std::shared_ptr<TeamEntry> team, Formations formation,
                           std::vector<std::shared_ptr<PlayerEntry>> players) {
    nameText->SetText(team->TeamName);

    const int overall = team->Overall();
    // Emptied first so that the bar fills from zero for each team instead of from the previous
    // rating.
    overallFiller->Image().fillAmount = 0;
    overallFiller->FillTo(Utilities::OverallFill(overall));
    overallText->SetText(std::to_string(overall));

    logoImage->material = Graphics::TeamLogoMaterial::Current()->GetColoredMaterial(*team->TeamLogo);
    logoImage->Object().SetActive(true);

    // False picks the home kit for the list, for either side.
    co_await squadPresentation->SetSquadMembers(
        TeamPresentation::TeamSquadPresentation::PlayersToSquadMembers(players, formation, team.get(), false));
}

} // namespace Velmora::UI::MatchThemes
