/*
 * Pairs the deepest outfield players of a side with the most advanced opponents by rank: first
 * with first, second with second.
 */
#include "Code/MatchEngine/Players/Behaviours/AbstractTeammatesShouldBeware.h"

#include "Code/MatchEngine/Players/Behaviours/PlayerPicks.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr std::size_t MAX_MARKING = 3;

} // namespace

const PlayerBase* AbstractTeammatesShouldBeware::ShouldIBeware(bool ignoreOffside) const {
    const auto isOutfield = [](const PlayerBase& player) { return !player.IsGK(); };
    const auto isThreat = [=](const PlayerBase& player) {
        return !player.IsGK() && (ignoreOffside || !player.IsInOffside());
    };
    const auto deepest = [](const PlayerBase& player) { return player.PlayerFieldProgress(); };
    const auto highest = [](const PlayerBase& player) { return -player.PlayerFieldProgress(); };

    // The key is negated because LowestBy picks the lowest. With threats at 0.8, 0.7 and 0.5 and
    // guards at 0.2, 0.25 and 0.3, the player at 0.25 gets the threat at 0.7.
    const PlayerList threats = LowestBy(Those(opponents, isThreat), MAX_MARKING, highest);
    // No more guards than threats are taken, so a guard's place is also a valid index into the
    // threats.
    const PlayerList guards = LowestBy(Those(teammates, isOutfield), threats.size(), deepest);
    const auto place = std::ranges::find(guards, Player());
    return place == guards.end() ? nullptr : threats[place - guards.begin()];
}

} // namespace Velmora::MatchEngine::Players::Behaviours
