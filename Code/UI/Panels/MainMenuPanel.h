#pragma once

#include "Code/UI/Panels/EventPanel.h"
#include "Code/UI/Utilities/TeamSelectionTeam.h"

namespace Velmora::UI::Panels {

/// The engine's own menu: two team pickers and Play.
class MainMenuPanel : public EventPanel<Events::MainMenuEvent> {
public:
    Ref<Utilities::TeamSelectionTeam> homeTeam;
    Ref<Utilities::TeamSelectionTeam> awayTeam;

    /// Announces a match between the two selected teams, which takes this panel away.
    Task<> Play();

private:
    void OnEventCalled(const Events::MainMenuEvent* eventObject) override;
};

} // namespace Velmora::UI::Panels
