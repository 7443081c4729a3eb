#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

/// Keeps every behaviour after it from moving the user's player.
class InputBlockRestBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool) override { return isInputControlled; }
};

} // namespace Velmora::MatchEngine::Players::InputBehaviours
