#pragma once

#include "Code/MatchEngine/Players/Behaviours/GK/GKPassBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Takes a goal kick at once.
class GKGoalKick final : public GKPassBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
