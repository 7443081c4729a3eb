#pragma once

#include "Code/MatchEngine/Forward.h"
#include "Code/UI/MatchThemes/MatchEvents/UpcomingMatchEvent.h"

namespace Velmora::MatchEngine {

/// Who plays, and in which kits.
struct MatchDetails {
    /// Shirts closer than this in ΔE*ab are hard to tell apart from the broadcast camera, where a footballer is a few
    /// dozen pixels tall.
    static constexpr float LookAlikeShirts = 35;

    /// The away side wears the kit asked for, unless it would look like the home side's.
    MatchDetails(const UpcomingMatchEvent& matchEvent, bool homeKit, bool awayKit);

    /// Whether the away team wears its away kit against the home side's kit: as asked, unless the kit asked for looks
    /// like the home side's, as it always does when a nation meets itself; then whichever of its two kits looks less
    /// like it.
    static bool AwayKitAgainst(const KitEntry& homeKit, const TeamEntry& awayTeam, bool awayKit);

    std::shared_ptr<KitEntry> HomeKit() const { return homeKitSelection ? homeTeam->AwayKit : homeTeam->HomeKit; }
    std::shared_ptr<KitEntry> AwayKit() const { return awayKitSelection ? awayTeam->AwayKit : awayTeam->HomeKit; }

    std::shared_ptr<TeamEntry> homeTeam;
    std::shared_ptr<TeamEntry> awayTeam;
    bool homeKitSelection; ///< True: the side wears its team's away kit.
    bool awayKitSelection;
    UpcomingMatchEvent matchEvent;
};

} // namespace Velmora::MatchEngine
