#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractShootingBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Shoots when a roll passes that weighs the distance, the angle, his skill and the keeper's.
class ShootingBehaviour final : public AbstractShootingBehaviour {
public:
    ShootingBehaviour() = default;
    ShootingBehaviour(float minBallProgress, float toleranceMulti)
        : minBallProgress(minBallProgress), toleranceMulti(toleranceMulti) {}

    bool Behave(bool isAlreadyActive) override;

    /// How ready he is to shoot; at least 1.
    float toleranceMod() const;
    bool IsOneOnOneWithTheGoalKeeper() const;

    /// A factor on the next roll. It falls back to 1 once a roll has passed.
    float adminMulti = 1;

private:
    bool WantsToShoot() const;
    const PlayerBase* opponentGK() const;

    float minBallProgress = 0;
    float toleranceMulti = 1;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
