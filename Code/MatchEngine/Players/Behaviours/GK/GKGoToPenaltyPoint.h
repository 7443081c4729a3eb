#pragma once

#include <optional>

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Walks out once with the ball in his hands before he kicks it.
class GKGoToPenaltyPoint final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    /// False when the point would lie behind him.
    bool ChoosePoint();

    bool skipGointToPenaltyPoint = false;
    MovementType movementType = MovementType::Normal;
    std::optional<Vector3> targetPoint;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
