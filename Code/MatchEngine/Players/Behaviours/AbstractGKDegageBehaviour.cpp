/*
 * Sends a player to his formation slot at a pace read from a curve, while he keeps his eyes on the
 * ball.
 */
#include "Code/MatchEngine/Players/Behaviours/AbstractGKDegageBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

void AbstractGKDegageBehaviour::TakeShape(TeamBehaviour situation, const Curve& movementCurve) const {
    const Vector3 slot = Player()->GetFieldPosition(false, situation, fieldEndX, fieldEndY, ball->Position(), nullptr,
                                                    offsideLine, *goalNet, *targetGoalNet);
    // The curve's value is rounded to a whole number and cast, so it must stay within the values
    // of MovementType.
    const auto pace =
        static_cast<MovementType>(RoundToInt(movementCurve.Evaluate(Distance(slot, Player()->Position()))));
    Player()->MoveTo(deltaTime, slot, false, pace);
    Player()->FocusToBall(deltaTime, *ball);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
