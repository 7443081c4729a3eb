/*
 * Keeps one table that ties each formation to the positions of its eleven squad slots. A lookup
 * walks the table and returns a reference into it, which stays valid for the whole run. The random
 * pick draws a row and returns that row's formation, so its result always has slots to look up.
 * `PlayerEntry::Position` uses the slot order here to turn a player's place in his team's list
 * into a position.
 */
#include "Code/Data/FormationRules.h"

#include <stdexcept>

#include "Platform/Core/Random.h"

namespace Velmora::Data {
namespace {

using enum Positions;

struct Form {
    // The lookup key. The rows do not follow the order of the enum (`_4_3_2_1` is the fourth
    // enumerator but the sixth row), so a formation's value must not be used as a row index.
    Formations formation;
    // The order is meaningful: the player at index 5 of a `_4_4_2` team gets `LMF`. Swapping two
    // entries in a row swaps the roles of the two players in those slots.
    TeamFormation slots;
};

// clang-format off
constexpr std::array<Form, FormationCount> Forms{{
    {Formations::_4_4_2,       {GK, LB,   CB_L, CB_R, RB,    LMF,   CM_L,  CM_R, RMF,   ST_L,  ST_R}},
    {Formations::_3_5_2,       {GK, CB_L, CB,   CB_R, LMF,   CM_L,  CM,    CM_R, RMF,   ST_L,  ST_R}},
    {Formations::_4_1_4_1,     {GK, LB,   CB_L, CB_R, RB,    DMF,   LMF,   CM_L, CM_R,  RMF,   ST}},
    {Formations::_4_2_3_1_A,   {GK, LB,   CB_L, CB_R, RB,    DMF_L, DMF_R, LMF,  RMF,   AMF,   ST}},
    {Formations::_4_2_3_1_B,   {GK, LB,   CB_L, CB_R, RB,    DMF_L, DMF_R, LMF,  RMF,   CM,    ST}},
    {Formations::_4_3_2_1,     {GK, LB,   CB_L, CB_R, RB,    DMF,   CM_L,  CM_R, AMF_L, AMF_R, ST}},
    {Formations::_4_3_3,       {GK, LB,   CB_L, CB_R, RB,    LMF,   CM,    RMF,  LW,    RW,    ST}},
    {Formations::_4_1_3_2,     {GK, LB,   CB_L, CB_R, RB,    DMF,   CM,    RMF,  LMF,   ST_L,  ST_R}},
    {Formations::_3_1_2_3_1,   {GK, CB_L, CB,   CB_R, DMF,   LMF,   CM_L,  CM_R, RMF,   AMF,   ST}},
    {Formations::_3_2_1_3_1,   {GK, CB_L, CB,   CB_R, DMF_L, DMF_R, LMF,   CM,   RMF,   AMF,   ST}},
    {Formations::_3_2_3_2,     {GK, CB_L, CB,   CB_R, DMF_L, DMF_R, LMF,   CM,   RMF,   ST_L,  ST_R}},
    {Formations::_3_4_3,       {GK, CB_L, CB,   CB_R, LMF,   CM_L,  CM_R,  RMF,  LW,    ST,    RW}},
    {Formations::_5_3_2,       {GK, LB,   CB_L, CB,   CB_R,  RB,    LMF,   CM,   RMF,   ST_L,  ST_R}},
    {Formations::_5_4_1,       {GK, LB,   CB_L, CB,   CB_R,  RB,    LMF,   CM_L, CM_R,  RMF,   ST}},
    {Formations::_5_1_1_2_1_A, {GK, LB,   CB_L, CB,   CB_R,  RB,    DMF,   LMF,  CM,    RMF,   ST}},
    {Formations::_5_1_1_2_1_B, {GK, LB,   CB_L, CB,   CB_R,  RB,    CM,    AMF,  LW,    RW,    ST}},
    {Formations::_2_3_5,       {GK, CB_L, CB_R, LMF,  CM,    RMF,   LW,    ST_L, ST,    ST_R,  RW}},
    {Formations::_5_2_3,       {GK, LB,   CB_L, CB,   CB_R,  RB,    CM_L,  CM_R, ST_L,  ST,    ST_R}},
}};
// clang-format on

} // namespace

const TeamFormation& FormationRules::GetTeamFormation(Formations formation) {
    for (const Form& form : Forms)
        if (form.formation == formation)
            return form.slots;
    // Reached for `ParametersCount`, which has no row, and for any new enumerator until a row is
    // added.
    throw std::logic_error(fmt::format("Formation is not implemented: {}", formation));
}

Formations FormationRules::GetRandomFormation() {
    return Forms[Random::Range(0, FormationCount)].formation;
}

} // namespace Velmora::Data
