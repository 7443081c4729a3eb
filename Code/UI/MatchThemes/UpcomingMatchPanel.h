#pragma once

#include <array>
#include <optional>

#include "Code/UI/MatchThemes/MatchEvents/UpcomingMatchEvent.h"
#include "Code/UI/Panels/EventPanel.h"

namespace Velmora {
class Text;
}

namespace Velmora::UI::MatchThemes {

class TeamVisual;

/// Presents both teams before the match, and starts it.
class UpcomingMatchPanel : public EventPanel<UpcomingMatchEvent> {
public:
    /// Home, then away.
    std::array<Ref<TeamVisual>, 2> teams;
    Ref<Text> difficultyText;

    /// Starts the announced match with the choices of the match settings.
    Task<> StartMatch();
    /// Starts with the shell's fixed settings. The two teams count only when no match was announced.
    Task<> BrenicStartMatch(std::shared_ptr<TeamEntry> teamPlayer, std::shared_ptr<TeamEntry> teamAI);

    void SwitchKit(int index);
    /// Whether side 0 or 1 is to wear its away kit: as chosen, unless the away side's choice would look like the home
    /// side's kit.
    bool WearsAwayKit(int index) const;
    /// Invoked whenever the choice of kits is set or changed.
    Signal<> KitsUpdated;

    /// The match that was announced last.
    const std::optional<UpcomingMatchEvent>& Announced() const { return eventObject; }

private:
    void OnEventCalled(const UpcomingMatchEvent* event) override;

    Task<> Present(MatchCreateRequest details);
    Task<> Start(AILevel aiLevel, MatchCreateRequest::UserTeam userTeam, DayTimes dayTime);
    void UpdateKits() { KitsUpdated.Invoke(); }

    std::optional<UpcomingMatchEvent> eventObject;
    std::array<bool, 2> kits{};
};

} // namespace Velmora::UI::MatchThemes
