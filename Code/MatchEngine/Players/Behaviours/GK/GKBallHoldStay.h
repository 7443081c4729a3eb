#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Stands with the ball in his hands for a moment, and for a while longer if an opponent lurks.
class GKBallHoldStay final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    bool IsAnOpponentLurking() const;

    float timer = 0; ///< When the hold ends; 0 before it has begun.
    float deadline = 0;
    bool expired = false;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
