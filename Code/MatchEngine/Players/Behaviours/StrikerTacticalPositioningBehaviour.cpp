/*
 * Gives a forward his slot while his side attacks and he is off the ball, and sends him there
 * clear of his team-mates.
 */
#include "Code/MatchEngine/Players/Behaviours/StrikerTacticalPositioningBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool StrikerTacticalPositioningBehaviour::Behave(bool /*isAlreadyActive*/) {
    if (teamBehaviour != TeamBehaviour::Attacking || Player()->IsHoldingBall())
        return false;

    Player()->CurrentAct = Acts::StrikerTacticalBehaviour;
    const float forward = goalNet->Direction().x;
    const float metreBehindBall = ball->Position().x - forward;
    Vector3 slot = TacticalSlot(nullptr);
    // With forward at 1 and the ball at x 60, a slot at 50 moves up to 59 and one at 70 stays.
    slot.x = forward > 0 ? std::max(slot.x, metreBehindBall) : std::min(slot.x, metreBehindBall);
    SetTargetPosition(slot);

    // With the ball ahead of him he runs at his best, however near the slot is.
    const bool isLeftBehind = Player()->IsFrontOfMe(ball->Position(), 0);
    TakeUp(TargetClearOfTeammates(),
           isLeftBehind ? MovementType::BestHeCanDo : RequiredMovementType(Player()->Position(), targetPosition()));
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
