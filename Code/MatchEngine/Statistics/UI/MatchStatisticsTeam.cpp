/*
 * Writes a team's logo, upper-case name, score and overall rating into one side's header,
 * repeating the first three on every widget listed for them.
 */
#include "Code/MatchEngine/Statistics/UI/MatchStatisticsTeam.h"

#include "Code/UI/Graphics/TeamLogoMaterial.h"
#include "Code/UI/Utilities/UpperCase.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::MatchEngine::UI {

void MatchStatisticsTeam::SetTeam(const TeamEntry& teamEntry, std::span<const std::shared_ptr<PlayerEntry>>, Formations,
                                  int score) {
    for (const Ref<Image>& logo : teamLogoImages)
        logo->material = Velmora::UI::Graphics::TeamLogoMaterial::Current()->GetColoredMaterial(*teamEntry.TeamLogo);
    for (const Ref<Text>& name : teamNameTexts)
        name->SetText(Velmora::UI::Utilities::UpperCase(teamEntry.TeamName));
    for (const Ref<Text>& scoreText : scoreTexts)
        scoreText->SetText(std::to_string(score));

    const int overall = teamEntry.Overall();
    // Emptied first, so that each call fills the bar from zero. An overall of 75 fills it to 0.75;
    // the cast prevents integer division.
    overallFiller->SetFloat(0);
    overallFiller->FillTo(static_cast<float>(overall) / 100);
    overallText->SetText(std::to_string(overall));
}

} // namespace Velmora::MatchEngine::UI
