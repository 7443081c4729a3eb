#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractTeammatesShouldBeware.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Stays goal-side of an opposing forward while his own side attacks.
class MarkTheLastGuy final : public AbstractTeammatesShouldBeware {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    const PlayerBase* targetPlayer = nullptr;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
