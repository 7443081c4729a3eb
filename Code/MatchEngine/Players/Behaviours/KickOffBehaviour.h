#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Restarts play with a pass to one of the team-mates who are near.
class KickOffBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    PlayerBase* teammateToPass = nullptr;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
