#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractGKDegageBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Spreads out for his own keeper's kick.
class OurGKDegageBehaviour final : public AbstractGKDegageBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
