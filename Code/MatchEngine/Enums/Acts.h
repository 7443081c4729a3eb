/*
 * Labels a player's current activity for display while debugging. The names are finer than the
 * rules need: several tell apart the reasons behind the same kind of action, such as the different
 * passes to a teammate.
 */
#pragma once

#include "Code/MatchEngine/Forward.h"

namespace Velmora::MatchEngine::Enums {

/// What a player is doing this tick. It informs a debugger; no rule depends on it.
enum class Acts {
    // Numbering starts at 0 here and follows the order of the list, so a name inserted midway
    // shifts the value of each one after it.
    Nothing,
    GoingToGoal,
    PassingToBetterOpportunity,
    Crossing,
    PassingToClosestTeammate,
    PassingToAvailableClosestTeammate,
    Shoot,
    GoingToTackle,
    LastThingToDoWhenWeHaveTheBall,
    Tackling,
    TacklingFailed,
    Stunned,
    MarkingTheOpponent,
    ReachedToTheGoalButCouldNotShoot_PassingToClosestTeammate,
    NothingToDo_GoingToShoot,
    InMarking_LookingForTeammateToPass,
    NothingToDo_PassingToClosestTeammate,
    GoingToGetTheBall_BallChasing,
    GoingToGetTheBall_WithCaution,
    RunningForward,
    RunningBehindTheDefenseLine,
    PassingToBehindTheDefenseLine,
    ThrowIn,
    StrikerTacticalBehaviour,
    TacticalPositioning,
    DefensiveTacticalPositioningBehaviour,
    BecomeAPassOption,
    TargetMan,
    JoinTheAttack,
    PassAndRun,
    MarkTheLastGuy,
    Dribbling,
    InputPass,
    InputShoot,
};

} // namespace Velmora::MatchEngine::Enums
