#pragma once

#include "Code/UI/Panels/ScoreboardPanel.h"

namespace Velmora {
class Image;
}

namespace Velmora::UI::MatchThemes {

/// The small scoreboard that shows from the first kick-off to the final whistle.
class LiveScoreboardPanel : public ScoreboardPanel {
public:
    Ref<Image> homeTeamColors;
    Ref<Image> awayTeamColors;
    Ref<Image> homeTeamFlag;
    Ref<Image> awayTeamFlag;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowScoreboard(const Events::ShowScoreboardEvent* event);
    Task<> MatchKitsUpdate(Events::MatchKitsEvent kits);
};

} // namespace Velmora::UI::MatchThemes
