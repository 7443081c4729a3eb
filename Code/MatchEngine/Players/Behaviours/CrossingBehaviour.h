#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Crosses to a more central team-mate, the more readily the nearer he is to the goal line.
class CrossingBehaviour final : public BaseBehaviour {
public:
    CrossingBehaviour(float minBallProgress, float chanceMultiplier)
        : minBallProgress(minBallProgress), chanceMultiplier(chanceMultiplier) {}

    bool Behave(bool isAlreadyActive) override;

    /// Metres from the pitch's long axis.
    float ZPower(Vector3 position) const { return std::abs(position.z - MiddleZ()); }

private:
    bool WantsToCross() const;
    bool CanBeFound(const PlayerBase& teammate) const;
    PlayerBase* BestReceiver() const;

    float minBallProgress;
    float chanceMultiplier;
    PlayerBase* target = nullptr;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
