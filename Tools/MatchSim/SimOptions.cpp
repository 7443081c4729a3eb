/*
 * Turns the batch options and a match number into the setup of one match. Whatever is left open
 * comes from a generator seeded by that match's own seed, so a match can be replayed without the
 * others.
 */
#include "Tools/MatchSim/SimOptions.h"

#include "Platform/Core/Random.h"

namespace Velmora::Tools {

namespace {

/// Draws even what is given, so that fixing one choice leaves the others as they were.
MatchSetup::Side Draw(const SimOptions::Side& given, std::optional<Nox_STATICS::TEAMS> taken, RandomGenerator& random) {
    int teamIndex = random.Range(0, Nox_STATICS::TeamCount);
    if (Nox_STATICS::getTeamByIndex(teamIndex) == taken)
        teamIndex = (teamIndex + 1) % Nox_STATICS::TeamCount;
    const Formations formation = Nox_STATICS::formations[random.Range(0, FormationCount)];
    return {given.team.value_or(Nox_STATICS::getTeamByIndex(teamIndex)), given.formation.value_or(formation),
            given.level.value_or(AILevel::Professional)};
}

} // namespace

MatchSetup SimOptions::SetupOf(int matchIndex) const {
    using UserTeam = MatchCreateRequest::UserTeam;

    MatchSetup setup{.seed = seed + matchIndex};
    RandomGenerator random(~setup.seed);
    // Home avoids a team fixed for away, and away then avoids the team home ended up with. Drawing
    // in another order would change what a seed yields.
    setup.home = Draw(home, away.team, random);
    setup.away = Draw(away, setup.home.team, random);
    setup.userTeam = user == UserKind::none ? UserTeam::None : UserTeam::Home;
    return setup;
}

} // namespace Velmora::Tools
