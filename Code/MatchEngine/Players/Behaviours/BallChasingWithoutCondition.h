#pragma once

#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Runs for the ball whoever else does. It starts only by name: for a pass's receiver, and for attackers at a corner.
class BallChasingWithoutCondition final : public BallChasingBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
