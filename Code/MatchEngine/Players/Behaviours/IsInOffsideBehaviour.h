#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// A player who is flagged walks out of the ball's way.
class IsInOffsideBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
