#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractTacticalPositioning.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// While his side attacks, a forward keeps at least level with the ball.
class StrikerTacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    bool Behave(bool isAlreadyActive) override;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
