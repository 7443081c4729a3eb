#pragma once

#include "Code/MatchEngine/Players/Behaviours/GK/GKPassBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Kicks a ball at his feet upfield.
class GKSendAway final : public GKPassBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    const PlayerBase* target = nullptr;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
