#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractShootingBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Lifts the ball over a keeper who has come out.
class ChipShootingBehaviour final : public AbstractShootingBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

    bool IsGoalNetAvailableForChipShoot() const;

private:
    void Chip() const;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
