#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Presses the opposing holder, and slides in when he runs at him.
class TryToTackleBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

    /// Ranks the pressers for the user control: `BestHeCanDo` for the first. They all run at full speed.
    MatchEngine::MovementType MovementType() const { return movementType; }

private:
    bool JoinThePress(const PlayerBase& holder);
    Vector3 PressingPoint(const PlayerBase& holder, float runsAway) const;

    int index = -1; ///< His rank among the best-placed pressers.
    MatchEngine::MovementType movementType = MatchEngine::MovementType::Relax;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
