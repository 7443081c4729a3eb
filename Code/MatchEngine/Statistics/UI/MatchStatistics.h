#pragma once

#include <array>

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Code/MatchEngine/Statistics/UI/MatchStatisticsEvent.h"
#include "Code/UI/Panels/EventPanel.h"

namespace Velmora {
class Text;
}

namespace Velmora::MatchEngine::UI {

class MatchStatisticsTeam;

/// The figures of the whole match, side by side, and the way back to the menu.
class MatchStatistics : public Velmora::UI::EventPanel<MatchStatisticsEvent> {
public:
    /// Home, then away.
    using Row = std::array<Ref<Text>, 2>;

    /// Hidden until the final whistle.
    Ref<SceneObject> quitMatchButton;
    Ref<MatchStatisticsTeam> homeTeam;
    Ref<MatchStatisticsTeam> awayTeam;
    Row possessionText;
    Row passingCount;
    Row succesfulPassingCountText;
    Row passingPercentageText;
    Row attemptCountText;
    Row succesfulAttemptCountText;
    Row totalDistanceText;
    Row cornersCountText;
    Row ballWinningCountText;

    /// A distance run on the pitch, scaled up tenfold to what ninety real minutes would have made of it.
    static std::string LocalizedDistance(float distance);

    /// Fills in the figures, the first time only.
    void Initialize();
    void GoToMatchRewards() { Disappear(); }
    static Task<> QuitMatch();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppearing() override;
    void OnDisappeared() override;
    void OnEventCalled(const MatchStatisticsEvent* eventObject) override;

    void OnFinalWhistle(const FinalWhistleEvent&);
    void ShowFigures(int side);

    bool isInitialized = false;
};

} // namespace Velmora::MatchEngine::UI
