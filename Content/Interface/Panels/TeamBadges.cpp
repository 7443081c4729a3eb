/*
 * Copies flag, crest and name from the announced teams into two badges, home first. Empty widgets
 * are skipped, but both teams in the event must be set, as they are dereferenced unchecked.
 */
#include "Content/Interface/Panels/TeamBadges.h"

namespace Velmora::Content {

namespace {

void Show(const TeamBadges::Badge& badge, const TeamEntry& team) {
    if (badge.flag)
        badge.flag->sprite = team.HomeKit->flag;
    if (badge.crest)
        badge.crest->sprite = team.TeamLogo->teamLogo;
    if (badge.name)
        badge.name->SetText(Nox_STATICS::getTeamName(team.team));
}

} // namespace

void TeamBadges::OnUpcomingMatch(const UpcomingMatchEvent& event) {
    Show(sides[0], *event.details.homeTeam);
    Show(sides[1], *event.details.awayTeam);
}

} // namespace Velmora::Content
