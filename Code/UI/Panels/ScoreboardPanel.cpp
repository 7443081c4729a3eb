/*
 * Feeds a scoreboard's texts from match events. An UpcomingMatchEvent writes the names and blanks
 * score and clock, the first whistle shows 0 on both sides, and goals and game time then rewrite
 * their own texts. The score is counted here, one per goal, not read from the events.
 */
#include "Code/UI/Panels/ScoreboardPanel.h"

#include "Code/UI/Utilities/UpperCase.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI {

using namespace MatchEngine::Events;

namespace {

constexpr int SecondsPerMinute = 60;

void Write(Text* widget, std::string text) {
    if (widget)
        widget->SetText(std::move(text));
}

} // namespace

void ScoreboardPanel::OnEnable() {
    // The base subscribes OnEventCalled and the closing of all panels; leaving this call out would
    // cut off both.
    EventPanel::OnEnable();
    EventManager::Subscribe<GameTimeEvent>(this, &ScoreboardPanel::GameTimeUpdate);
    EventManager::Subscribe<GoalScoredEvent>(this, &ScoreboardPanel::GoalScored);
    EventManager::Subscribe<FirstWhistleEvent>(this, &ScoreboardPanel::FirstWhistle);
}

void ScoreboardPanel::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<GameTimeEvent>(this, &ScoreboardPanel::GameTimeUpdate);
    EventManager::UnSubscribe<GoalScoredEvent>(this, &ScoreboardPanel::GoalScored);
    EventManager::UnSubscribe<FirstWhistleEvent>(this, &ScoreboardPanel::FirstWhistle);
}

void ScoreboardPanel::OnEventCalled(const UpcomingMatchEvent* eventObject) {
    Write(timeCounter, "");
    // A null event blanks the clock but leaves the names and the score standing.
    if (!eventObject)
        return;

    homeTeamName->SetText(Utilities::UpperCase(eventObject->details.homeTeam->TeamName));
    awayTeamName->SetText(Utilities::UpperCase(eventObject->details.awayTeam->TeamName));
    if (homeScoreText && awayScoreText) {
        homeScore = awayScore = 0;
        // Blank instead of 0, because the zeros appear only with the first whistle.
        homeScoreText->SetText("");
        awayScoreText->SetText("");
    }
}

void ScoreboardPanel::FirstWhistle(const FirstWhistleEvent&) {
    Write(homeScoreText, "0");
    Write(awayScoreText, "0");
}

void ScoreboardPanel::GoalScored(const GoalScoredEvent& goal) {
    // A Side that converts to true is the away team. The count goes up even on a board without
    // score texts, as the argument is evaluated before Write checks the widget.
    if (goal.Side)
        Write(awayScoreText, std::to_string(++awayScore));
    else
        Write(homeScoreText, std::to_string(++homeScore));
}

void ScoreboardPanel::GameTimeUpdate(const GameTimeEvent& event) {
    if (!timeCounter)
        return;
    // GameTime is in minutes: 12.5 gives 750 seconds and shows as 12:30. Minutes do not wrap into
    // hours, so 95 shows as 95:00.
    const int seconds = static_cast<int>(event.GameTime * SecondsPerMinute);
    timeCounter->SetText(fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
}

} // namespace Velmora::UI
