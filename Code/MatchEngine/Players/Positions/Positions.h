/*
 * Gives every outfield slot of a formation a type of its own, while all the behaviour comes from
 * the role it derives from. The structs add no members and inherit their base's constructors, so
 * each is created with the same arguments as its role.
 */
#pragma once

#include "Code/MatchEngine/Players/Positions/GK.h"
#include "Code/MatchEngine/Players/Roles.h"

/// One class for each slot of a formation. The role that it derives from gives it its character.
namespace Velmora::MatchEngine::Players::Positions {

// clang-format off
struct RB    : Back                { using Back::Back; };
struct LB    : Back                { using Back::Back; };
struct CB    : Defender            { using Defender::Defender; };
// The variants with a suffix derive from the plain slot rather than from the role, so whatever is
// changed in the plain slot reaches them too.
struct CB_R  : CB                  { using CB::CB; };
struct CB_L  : CB                  { using CB::CB; };
struct DMF   : DefensiveMidfielder { using DefensiveMidfielder::DefensiveMidfielder; };
struct DMF_R : DMF                 { using DMF::DMF; };
struct DMF_L : DMF                 { using DMF::DMF; };
struct CMF   : Midfielder          { using Midfielder::Midfielder; };
struct CMF_L : CMF                 { using CMF::CMF; };
struct CMF_R : CMF                 { using CMF::CMF; };
// This pair takes its character from Wing, unlike CMF, which comes from Midfielder.
struct RMF   : Wing                { using Wing::Wing; };
struct LMF   : Wing                { using Wing::Wing; };
struct AMF   : AttackingMidfielder { using AttackingMidfielder::AttackingMidfielder; };
struct AMF_R : AMF                 { using AMF::AMF; };
struct AMF_L : AMF                 { using AMF::AMF; };
struct LW    : AttackingWing       { using AttackingWing::AttackingWing; };
struct RW    : AttackingWing       { using AttackingWing::AttackingWing; };
struct ST    : Scorer              { using Scorer::Scorer; };
struct ST_L  : ST                  { using ST::ST; };
struct ST_R  : ST                  { using ST::ST; };
// clang-format on

} // namespace Velmora::MatchEngine::Players::Positions
