#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractGKDegageBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Falls back for the other keeper's kick.
class OpponentGKDegageBehaviour final : public AbstractGKDegageBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
