#pragma once

#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Hacks the ball away from his own goal when an opponent is upon him.
class CriticalSendBallToSafe final : public BallChasingBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    bool IsUnderPressure() const;

    Vector3 targetSendAwayPosition;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
