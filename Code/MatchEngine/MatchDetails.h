#pragma once

#include "Code/MatchEngine/Forward.h"
#include "Code/UI/MatchThemes/MatchEvents/UpcomingMatchEvent.h"

namespace Velmora::MatchEngine {

/// Who plays, and in which kits.
struct MatchDetails {
    MatchDetails(const UpcomingMatchEvent& matchEvent, bool homeKit, bool awayKit)
        : homeTeam(matchEvent.details.homeTeam), awayTeam(matchEvent.details.awayTeam), homeKitSelection(homeKit),
          awayKitSelection(awayKit), matchEvent(matchEvent) {}

    std::shared_ptr<KitEntry> HomeKit() const { return homeKitSelection ? homeTeam->AwayKit : homeTeam->HomeKit; }
    std::shared_ptr<KitEntry> AwayKit() const { return awayKitSelection ? awayTeam->AwayKit : awayTeam->HomeKit; }

    std::shared_ptr<TeamEntry> homeTeam;
    std::shared_ptr<TeamEntry> awayTeam;
    bool homeKitSelection; ///< True: the side wears its team's away kit.
    bool awayKitSelection;
    UpcomingMatchEvent matchEvent;
};

} // namespace Velmora::MatchEngine
