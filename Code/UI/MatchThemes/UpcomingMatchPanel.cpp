/*
 * Holds the announced match, presents its two teams and passes it to the match engine. An
 * announcement stores the event, resets the kits and runs Present; either start method then hides
 * the panel and goes through Start, which completes the stored event with its settings. The event
 * and the kit choices are the state these steps share.
 */
#include "Code/UI/MatchThemes/UpcomingMatchPanel.h"

#include "Code/MatchEngine/MatchDetails.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/UI/MatchThemes/TeamVisual.h"
#include "Code/UI/Panels/MatchSettingsPanel.h"

namespace Velmora::UI::MatchThemes {

void UpcomingMatchPanel::OnEventCalled(const UpcomingMatchEvent* event) {
    // A null event withdraws the match; Start throws until another is set.
    if (!event) {
        eventObject.reset();
        return Disappear();
    }
    eventObject = *event;
    // Each side in its own first choice, known at once: the shell's starter does not wait for the team blocks.
    kits = {false, true};
    Present(event->details);
}

// Takes its own copy, because eventObject may be replaced while the coroutine waits for the teams.
Task<> UpcomingMatchPanel::Present(MatchCreateRequest details) {
    Log::Info("Upcoming match");
    EventManager::Trigger(Events::LoadingEvent("PREPARING_MATCH"));

    co_await teams[0]->SetTeam(details.homeTeam, details.homeTeam->Formation, details.homeTeam->Players).For(this);
    co_await teams[1]->SetTeam(details.awayTeam, details.awayTeam->Formation, details.awayTeam->Players).For(this);
    UpdateKits();

    Appear();
    EventManager::Trigger<Events::LoadingEvent>(nullptr);
}

void UpcomingMatchPanel::SwitchKit(int index) {
    kits.at(index) = !kits.at(index);
    UpdateKits();
}

bool UpcomingMatchPanel::WearsAwayKit(int index) const {
    const bool chosen = kits.at(index);
    // The home side's choice stands. Only the away choice is checked by MatchDetails against both
    // kits.
    if (!eventObject || index == 0)
        return chosen;
    return MatchEngine::MatchDetails(*eventObject, kits[0], kits[1]).awayKitSelection;
}

Task<> UpcomingMatchPanel::StartMatch() {
    using Settings = Panels::MatchSettingsPanel;
    Disappear();
    return Start(Settings::AILEVEL(), Settings::SIDE(), Settings::DAYTIMES());
}

Task<> UpcomingMatchPanel::BrenicStartMatch(std::shared_ptr<TeamEntry> teamPlayer, std::shared_ptr<TeamEntry> teamAI) {
    Disappear();
    // The kits are not reset here; they stay as last chosen.
    if (!eventObject)
        eventObject.emplace(MatchCreateRequest(*teamPlayer, *teamAI));
    co_await Start(AILevel::Professional, MatchCreateRequest::UserTeam::Home, DayTimes::Morning);
}

Task<> UpcomingMatchPanel::Start(AILevel aiLevel, MatchCreateRequest::UserTeam userTeam, DayTimes dayTime) {
    MatchCreateRequest& details = eventObject.value().details;
    details.aiLevel = aiLevel;
    details.userTeam = userTeam;
    details.dayTime = dayTime;
    co_await MatchEngine::MatchEngineLoader::Current()->StartMatchEngine(*eventObject, kits[0], kits[1]);
}

} // namespace Velmora::UI::MatchThemes
