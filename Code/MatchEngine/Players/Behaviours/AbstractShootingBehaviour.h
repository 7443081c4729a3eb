#pragma once

#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// What the shots share: whether the angle allows one, the choice of a point in the goal, and the turn toward it.
class AbstractShootingBehaviour : public BaseBehaviour {
public:
    /// False from beside the posts near the goal line.
    bool CanShoot() const;
    /// Degrees between his direction of attack and the nearer post.
    float AngleToGoal(const GoalNet& goal) const;

protected:
    void TakeAim();
    /// Stops and turns toward the aim; true once he faces it.
    bool SquareUp() const;
    Vector3 ShotVelocity() const;

    ShootingTarget shootingTarget;

private:
    Vector3 shootingDir;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
