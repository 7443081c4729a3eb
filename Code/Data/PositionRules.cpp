/*
 * Translates between base positions and their left and right variants by walking one table. The
 * way to the base matches on a row's mask, the way back on its base. No two masks share a flag, so
 * a single position matches one row at most.
 */
#include "Code/Data/PositionRules.h"

#include <algorithm>

#include "Platform/Core/Random.h"

namespace Velmora::Data {
namespace {

using enum Positions;

struct Rule {
    Positions base;
    Positions mask;
};

/// In search order.
constexpr std::array<Rule, PositionRules::BaseCount> Rules{{
    {GK, GK},
    {LB, LB},
    {RB, RB},
    {LMF, LMF},
    {RMF, RMF},
    {LW, LW},
    {RW, RW},
    {CB, CB | CB_R | CB_L},
    {CM, CM | CM_L | CM_R},
    {DMF, DMF | DMF_R | DMF_L},
    {AMF, AMF | AMF_R | AMF_L},
    {ST, ST | ST_L | ST_R},
}};

} // namespace

Positions PositionRules::GetBasePosition(Positions position) {
    for (const Rule& rule : Rules)
        if (HasFlag(rule.mask, position))
            return rule.base;
    return position;
}

// Compares with `base`, not `mask`: `CB` yields `CB | CB_R | CB_L`, while `CB_L` matches no row.
Positions PositionRules::GetPositions(Positions position) {
    for (const Rule& rule : Rules)
        if (HasFlag(rule.base, position))
            return rule.mask;
    return {};
}

// The result follows the search order of the table, not the order of the flags.
std::array<Positions, PositionRules::BaseCount> PositionRules::GetAllPositions() {
    std::array<Positions, BaseCount> bases;
    std::ranges::transform(Rules, bases.begin(), &Rule::base);
    return bases;
}

Positions PositionRules::GetRandomPosition() {
    return Rules[Random::Range(0, BaseCount)].base;
}

} // namespace Velmora::Data
