#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// What a player does when nothing else calls: he drifts toward a smoothed target, watching the ball.
class AbstractTacticalPositioning : public BaseBehaviour {
public:
    Vector3 targetPosition() const { return m_TargetPosition; }
    /// Moves the target a little toward the value, at a random rate; the very first value is taken whole.
    void SetTargetPosition(Vector3 value);

    static MovementType RequiredMovementType(Vector3 start, Vector3 end);

protected:
    /// The target, bent away from the team-mates who are near.
    Vector3 TargetClearOfTeammates() const;
    void TakeUp(Vector3 point, MovementType pace) const;

private:
    Vector3 m_TargetPosition;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
