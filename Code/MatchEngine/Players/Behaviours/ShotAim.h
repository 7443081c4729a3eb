#pragma once

#include "Code/MatchEngine/GoalNet.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// The point in the goal that a shooter has picked, whether the computer or the user asked for the shot.
struct ShotAim {
    static ShotAim Take(const PlayerBase& shooter, const GoalNet& goal, std::span<PlayerBase* const> opponents);

    bool IsTaken() const { return shootingTarget.point != nullptr; }
    /// Stops him and turns him toward the point while his side keeps its decisions; true once he faces it.
    bool SquareUp(PlayerBase& shooter, float deltaTime) const;
    Vector3 Velocity(const PlayerBase& shooter, const GoalNet& goal) const;

    ShootingTarget shootingTarget;
    Vector3 shootingDir;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
