/*
 * Settles which kit each side wears: the home choice stands as given, and the away choice is
 * tested against it by how different the two shirts look.
 */
#include "Code/MatchEngine/MatchDetails.h"

namespace Velmora::MatchEngine {

namespace {

float ShirtDifference(const KitEntry& a, const KitEntry& b) {
    return PerceivedDifference(a.design.shirt, b.design.shirt);
}

} // namespace

// HomeKit() reads homeTeam and homeKitSelection, so both must be declared before awayKitSelection
// in the header: members are initialised in declaration order.
MatchDetails::MatchDetails(const UpcomingMatchEvent& matchEvent, bool homeKit, bool awayKit)
    : homeTeam(matchEvent.details.homeTeam), awayTeam(matchEvent.details.awayTeam), homeKitSelection(homeKit),
      awayKitSelection(AwayKitAgainst(*HomeKit(), *awayTeam, awayKit)), matchEvent(matchEvent) {}

bool MatchDetails::AwayKitAgainst(const KitEntry& homeKit, const TeamEntry& awayTeam, bool awayKit) {
    const KitEntry& asked = awayKit ? *awayTeam.AwayKit : *awayTeam.HomeKit;
    const KitEntry& other = awayKit ? *awayTeam.HomeKit : *awayTeam.AwayKit;
    if (ShirtDifference(asked, homeKit) >= LookAlikeShirts)
        return awayKit;
    // With differences of 10 for the kit asked for and 20 for the other, the away side changes; a
    // tie keeps the kit asked for.
    return ShirtDifference(other, homeKit) > ShirtDifference(asked, homeKit) ? !awayKit : awayKit;
}

} // namespace Velmora::MatchEngine
