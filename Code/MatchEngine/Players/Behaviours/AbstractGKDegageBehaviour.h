#pragma once

#include "Code/Data/Curve.h"
#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Everybody takes shape while a keeper has the ball in his hands.
class AbstractGKDegageBehaviour : public BaseBehaviour {
protected:
    /// The curve gives the pace, as a `MovementType`, by the distance to his slot.
    void TakeShape(TeamBehaviour situation, const Curve& movementCurve) const;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
