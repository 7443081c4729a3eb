/*
 * Drives the statistics panel from events. A MatchStatisticsEvent fills both team headers and
 * makes the panel appear, and appearing writes the figures from the running match's
 * StatisticsManager and gives input to the UI. Headers are set at each opening, but the figures
 * are written once per panel object. The final whistle reveals the quit button, closing the panel
 * sends MatchCompleteEvent, and quitting unloads the match before the main menu is called up.
 */
#include "Code/MatchEngine/Statistics/UI/MatchStatistics.h"

#include "Code/GameInput.h"
#include "Code/MatchEngine/MatchDetails.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Code/MatchEngine/Statistics/UI/MatchStatisticsTeam.h"
#include "Code/UI/GamepadInput/SnapLayer.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::MatchEngine::UI {

using namespace Velmora::UI::Events;

namespace {
/// Metres of the pitch that are shown as one kilometre.
constexpr float ShownKilometre = 100;
constexpr float MetresPerKilometre = 1000;
} // namespace

std::string MatchStatistics::LocalizedDistance(float distance) {
    if (distance < ShownKilometre)
        return fmt::format("{} METERS", RoundToInt(distance * MetresPerKilometre / ShownKilometre));
    const double kilometres = distance / ShownKilometre;
    return fmt::format("{} KM", std::nearbyint(kilometres * 100) / 100);
}

void MatchStatistics::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe<FinalWhistleEvent>(this, &MatchStatistics::OnFinalWhistle);
}

void MatchStatistics::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<FinalWhistleEvent>(this, &MatchStatistics::OnFinalWhistle);
}

void MatchStatistics::OnEventCalled(const MatchStatisticsEvent* eventObject) {
    if (!eventObject)
        return Disappear();
    if (!MatchManager::Statistics())
        return Log::Warning("[MatchStatistics] There is no match to show.");

    const MatchDetails& details = *MatchManager::CurrentMatchDetails();
    // SetTeam ignores the players and the formation, so the empty span and _4_4_2 are only there
    // to satisfy its signature. The score is the one at the moment of opening.
    homeTeam->SetTeam(*details.homeTeam, {}, Formations::_4_4_2, MatchManager::Current()->homeTeamScore);
    awayTeam->SetTeam(*details.awayTeam, {}, Formations::_4_4_2, MatchManager::Current()->awayTeamScore);
    Appear();
}

void MatchStatistics::OnAppearing() {
    Panel::OnAppearing();
    Initialize();
    GameInput::SwitchToUI();
}

void MatchStatistics::Initialize() {
    // Without statistics the flag stays false, so a later appearance tries again.
    if (isInitialized || !MatchManager::Statistics())
        return;
    EventManager::Trigger(LoadingEvent{});
    ShowFigures(0);
    ShowFigures(1);
    EventManager::Trigger<LoadingEvent>(nullptr);
    isInitialized = true;
}

// Side 0 is home and 1 is away, both in the text rows and in the arrays of the statistics.
void MatchStatistics::ShowFigures(int side) {
    const StatisticsManager& figures = *MatchManager::Statistics();
    possessionText[side]->SetText(fmt::format("%{}", figures.possesioning.TeamPositioning[side]));
    passingCount[side]->SetText(std::to_string(figures.passing.Passes[side]));
    succesfulPassingCountText[side]->SetText(std::to_string(figures.passing.SuccesfulPasses[side]));
    passingPercentageText[side]->SetText(fmt::format("%{}", figures.passing.PassingPercentage[side]));
    attemptCountText[side]->SetText(std::to_string(figures.shooting.Attempts[side]));
    succesfulAttemptCountText[side]->SetText(std::to_string(figures.shooting.AttemptsOnTarget[side]));
    totalDistanceText[side]->SetText(LocalizedDistance(figures.runningDistance.TeamDistances[side]));
    cornersCountText[side]->SetText(std::to_string(figures.corners.CornerCount[side]));
    ballWinningCountText[side]->SetText(std::to_string(figures.ballWinning.Winnings[side]));
}

void MatchStatistics::OnFinalWhistle(const FinalWhistleEvent&) {
    quitMatchButton->SetActive(true);
    // Runs after the button is activated, so that the layer is updated with the button already in
    // place. A panel outside a SnapLayer skips this.
    if (auto* layer = Object().GetInParents<Velmora::UI::GamepadInput::SnapLayer>())
        layer->UpdateLayer();
}

void MatchStatistics::OnDisappeared() {
    Panel::OnDisappeared();
    EventManager::Trigger(MatchCompleteEvent{});
}

Task<> MatchStatistics::QuitMatch() {
    if (!MatchEngineLoader::Current())
        co_return;
    // The time scale is global and would otherwise carry over from the match into the menu.
    Time::SetScale(1);
    // Nothing below uses a panel member, as the method is static, so it can finish even if
    // unloading takes the panel away.
    co_await MatchEngineLoader::Current()->UnloadMatch();

    EventManager::Trigger<InfoboardEvent>(nullptr);
    EventManager::Trigger<MatchCompleteEvent>(nullptr);
    EventManager::Trigger(BigLoadingEvent{});
    EventManager::Trigger(MainMenuEvent{});
    EventManager::Trigger<BigLoadingEvent>(nullptr);
}

} // namespace Velmora::MatchEngine::UI
