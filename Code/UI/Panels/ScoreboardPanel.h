#pragma once

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Code/UI/MatchThemes/MatchEvents/UpcomingMatchEvent.h"
#include "Code/UI/Panels/EventPanel.h"

namespace Velmora {
class Text;
}

namespace Velmora::UI {

/// Keeps the names, the score and the clock of a scoreboard up to date. The subclasses say when it shows.
class ScoreboardPanel : public EventPanel<UpcomingMatchEvent> {
public:
    Ref<Text> homeTeamName;
    Ref<Text> awayTeamName;
    /// A board may do without any of these three.
    Ref<Text> timeCounter;
    Ref<Text> homeScoreText;
    Ref<Text> awayScoreText;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEventCalled(const UpcomingMatchEvent* eventObject) override;

private:
    void GameTimeUpdate(const MatchEngine::Events::GameTimeEvent& event);
    void GoalScored(const MatchEngine::Events::GoalScoredEvent& goal);
    void FirstWhistle(const MatchEngine::Events::FirstWhistleEvent&);

    int homeScore = 0;
    int awayScore = 0;
};

} // namespace Velmora::UI
