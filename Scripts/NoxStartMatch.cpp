/*
 * Steps through the menus as a small state machine driven by frames. Each stage looks for its
 * panel and tries again on the next frame until it is there, then acts once and enters the next
 * stage. The teams are read from the stored settings in both menu stages.
 */
#include "Scripts/NoxStartMatch.h"

#include "Code/Database/DatabaseService.h"
#include "Code/UI/MatchThemes/UpcomingMatchPanel.h"
#include "Code/UI/Panels/MainMenuPanel.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Scenes.h"

namespace Velmora {
namespace {

/// Seconds that the pre-match panel gets to fill itself.
constexpr float PanelSettleTime = 0.1F;

} // namespace

void NoxStartMatch::OnFrame() {
    time += Time::Delta();
    switch (stages) {
    case STAGES::SELECT_TEAM: return SelectTeams();
    case STAGES::SELECT_CONFIGS: return SelectConfigs();
    // Set again on each frame of this stage, so a different scale set elsewhere does not last
    // while this component runs.
    case STAGES::SET_FOR_MATCH: return Time::SetScale(Nox_STATICS::MatchTimeScale);
    case STAGES::DONE: return;
    }
}

void NoxStartMatch::SelectTeams() {
    auto* panel = Scenes::Find<UI::Panels::MainMenuPanel>();
    if (!panel)
        return;
    panel->homeTeam->SelectedTeam = DatabaseService::LoadTeam(Nox_STATICS::StoredPlayerTeam());
    panel->awayTeam->SelectedTeam = DatabaseService::LoadTeam(Nox_STATICS::StoredOpponentTeam());
    panel->Play();
    Enter(STAGES::SELECT_CONFIGS);
}

void NoxStartMatch::SelectConfigs() {
    auto* panel = Scenes::Find<UI::MatchThemes::UpcomingMatchPanel>();
    // The clock restarts with the stage, so the wait counts from the press of Play and not from
    // the panel's appearance.
    if (!panel || time <= PanelSettleTime)
        return;
    panel->BrenicStartMatch(DatabaseService::LoadTeam(Nox_STATICS::StoredPlayerTeam()),
                            DatabaseService::LoadTeam(Nox_STATICS::StoredOpponentTeam()));
    panel->Object().SetActive(false);
    Enter(STAGES::SET_FOR_MATCH);
    // The stadium may replace this scene before another frame comes.
    Time::SetScale(Nox_STATICS::MatchTimeScale);
}

void NoxStartMatch::Enter(STAGES stage) {
    stages = stage;
    // Without this, the time spent in the earlier stage would count towards the next one's wait.
    time = 0;
}

} // namespace Velmora
