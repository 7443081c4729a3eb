/*
 * Shows the flags, names and goals of the current match, and stars the winner once the score is
 * final. It reads the teams from the match details and the goals from the match manager, so it
 * leaves the panel untouched unless both exist.
 */
#include "Scripts/UI/NoxUIScorePainel.h"

#include "Code/MatchEngine/MatchDetails.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Platform/Core/Resources.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"

namespace Velmora {
namespace {

void ShowTeam(Image& flag, Text& name, Nox_STATICS::TEAMS team) {
    flag.sprite = Resources::Load<Sprite>(fmt::format("FLAG_{}", team));
    name.SetText(Nox_STATICS::getTeamName(team));
}

} // namespace

void NoxUIScorePainel::updateScore() {
    using MatchEngine::MatchManager;
    const MatchManager* match = MatchManager::Current();
    const auto& details = MatchManager::CurrentMatchDetails();
    if (!match || !details)
        return;

    ShowTeam(*flagLeft, *nameTeamLeft, details->homeTeam->team);
    ShowTeam(*flagRight, *nameTeamRight, details->awayTeam->team);
    scoreLeft->SetText(std::to_string(match->homeTeamScore));
    scoreRight->SetText(std::to_string(match->awayTeamScore));
    // Both stars are set on every update, so an old one is cleared. A final 1:1 lights neither.
    starLeft->Object().SetActive(finalScore && match->homeTeamScore > match->awayTeamScore);
    starRight->Object().SetActive(finalScore && match->awayTeamScore > match->homeTeamScore);
}

} // namespace Velmora
