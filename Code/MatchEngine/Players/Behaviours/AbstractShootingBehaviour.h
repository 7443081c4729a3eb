#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/ShotAim.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// What the shots share: whether the angle allows one, the choice of a point in the goal, and the turn toward it.
class AbstractShootingBehaviour : public BaseBehaviour {
public:
    /// False from beside the posts near the goal line.
    bool CanShoot() const;
    /// Degrees between his direction of attack and the nearer post.
    float AngleToGoal(const GoalNet& goal) const;

protected:
    /// False when there is nothing to aim at.
    bool TakeAim();
    /// Stops and turns toward the aim; true once he faces it.
    bool SquareUp() const;
    Vector3 ShotVelocity() const { return aim.Velocity(*Player(), *targetGoalNet); }

    ShotAim aim;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
