#pragma once

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Code/UI/Panels/EventPanel.h"

namespace Velmora::MatchEngine::UI {

class TacticPresenter;

/// Passes each side's changes of tactic to its indicator, from the line-up to the final whistle.
class TeamTacticsUI : public Velmora::UI::EventPanel<MatchInitializationCompletedEvent> {
public:
    Ref<TacticPresenter> homeTacticPresenter;
    Ref<TacticPresenter> awayTacticPresenter;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEventCalled(const MatchInitializationCompletedEvent*) override { Appear(); }

    void TeamChangedTactics(const TeamChangedTactic& change);
    void FinalWhistle(const FinalWhistleEvent&) { Disappear(); }
};

} // namespace Velmora::MatchEngine::UI
