/*
 * Routes tactic changes to the home or away presenter and closes the panel at the final whistle.
 * Both subscriptions last from OnEnable to OnDisable, so each one added must also be removed
 * there.
 */
#include "Code/MatchEngine/UI/TeamTacticsUI.h"

#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/UI/TacticPresenter.h"

namespace Velmora::MatchEngine::UI {

void TeamTacticsUI::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe<TeamChangedTactic>(this, &TeamTacticsUI::TeamChangedTactics);
    EventManager::Subscribe<FinalWhistleEvent>(this, &TeamTacticsUI::FinalWhistle);
}

void TeamTacticsUI::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<TeamChangedTactic>(this, &TeamTacticsUI::TeamChangedTactics);
    EventManager::UnSubscribe<FinalWhistleEvent>(this, &TeamTacticsUI::FinalWhistle);
}

void TeamTacticsUI::TeamChangedTactics(const TeamChangedTactic& change) {
    // Needs a current match manager. A team other than GameTeam1 counts as the away side.
    const bool isHome = change.Team == MatchManager::Current()->GameTeam1;
    (isHome ? homeTacticPresenter : awayTacticPresenter)->Set(change.TacticPreset);
}

} // namespace Velmora::MatchEngine::UI
