#pragma once

#include "Code/MatchEngine/Forward.h"

namespace Velmora::MatchEngine::Tactics {

/// A side's situation, as the match manager reports it every tick.
enum class TeamBehaviour {
    Defending,
    Attacking,
    BallChasing,
    WaitingForTeamGK,
    WaitingForOpponentGK,
    TeamThrowIn,
    OpponentThrowIn,
    ParameterCount,
};

} // namespace Velmora::MatchEngine::Tactics
