/*
 * Shows the team picked by a selector: its name, coloured logo, rating number and rating bar. An
 * index goes to the selector, whose signal comes back with the chosen team and redraws all four
 * widgets.
 */
#include "Code/UI/Utilities/TeamSelectionTeam.h"

#include "Code/Database/DatabaseService.h"
#include "Code/UI/Graphics/TeamLogoMaterial.h"
#include "Code/UI/Utilities/ImageFiller.h"
#include "Code/UI/Utilities/OverallFill.h"
#include "Code/UI/Utilities/Selector.h"
#include "Platform/Core/Random.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI::Utilities {

void TeamSelectionTeam::OnCreate() {
    // Max comes first, since SetSelected turns an index outside it into 0. The listener comes
    // before the first selection, which would otherwise change nothing on screen.
    selector->Max = static_cast<int>(DatabaseService::LoadTeams().size());
    selector->OnSelectionUpdate.Add(this, [this](int index) { SetTeam(DatabaseService::LoadTeams().at(index)); });
    selector->SetSelected(Random::Range(0, selector->Max));
}

void TeamSelectionTeam::SetTeam(int teamIndex) {
    selector->SetSelected(teamIndex);
}

void TeamSelectionTeam::SetTeam(std::shared_ptr<TeamEntry> team) {
    SelectedTeam = std::move(team);
    const int overall = SelectedTeam->Overall();
    teamNameText->SetText(SelectedTeam->TeamName);
    teamLogoImage->material = Graphics::TeamLogoMaterial::Current()->GetColoredMaterial(*SelectedTeam->TeamLogo);
    overallFiller->FillTo(OverallFill(overall));
    overallText->SetText(std::to_string(overall));
}

} // namespace Velmora::UI::Utilities
