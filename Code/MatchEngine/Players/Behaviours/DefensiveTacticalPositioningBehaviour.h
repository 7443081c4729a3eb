#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractTacticalPositioning.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// A defender drops off behind the opponents' ball, and otherwise steps up into line with his fellows.
class DefensiveTacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    float LineX(float slotX) const;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
