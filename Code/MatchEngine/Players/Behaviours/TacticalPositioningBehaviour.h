#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractTacticalPositioning.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Keeps to his slot, with an eye on the man he marks.
class TacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    bool Behave(bool isAlreadyActive) override;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
