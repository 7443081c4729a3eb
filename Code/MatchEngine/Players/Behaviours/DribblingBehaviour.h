#pragma once

#include "Code/MatchEngine/Players/Behaviours/RunForwardWithBallBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// A skilful holder now and then runs at his markers.
class DribblingBehaviour final : public RunForwardWithBallBehaviour {
public:
    explicit DribblingBehaviour(ForwardCurve forwardCurve)
        : RunForwardWithBallBehaviour(0, forwardCurve, BewareMod::Risky, true, 0, 1, MovementType::BestHeCanDo) {}

    bool Behave(bool isAlreadyActive) override;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
