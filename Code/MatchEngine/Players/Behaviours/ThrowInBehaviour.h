#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Throws to one of the team-mates who are near.
class ThrowInBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    PlayerBase* target = nullptr;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
