#pragma once

#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Clears the ball upfield from the middle of his own third.
class SendBallToSafe final : public BallChasingBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    Vector3 targetSendAwayPosition;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
