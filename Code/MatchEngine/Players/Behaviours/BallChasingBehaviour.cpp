/*
 * Sends a player after a loose ball, either straight to the meeting point or with a pull toward
 * his own goal. The choice of chaser is made once, on entry, and kept in chasingAct while he stays
 * active. The checks on the ball, the surroundings and the touchline run in every tick and can end
 * the chase at any time.
 */
#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

/// By his field progress: how far a careful chaser's target is pulled toward his own goal.
const AnimationCurve CAUTION_CURVE_FIELD_PROGRESS{{0, 0.05F}, {0.4F, 0.09F}, {0.6F, 0.06F}, {1, 0.03F}};

} // namespace

bool BallChasingBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTheBallThereToChase())
        return false;
    if (!isAlreadyActive) {
        chasingAct = AmITheChaser();
        if (chasingAct.result == BallChasingResult::None)
            return false;
    }

    Log("Chasing active with {}", chasingAct.result);
    if (!EnvironmentCheckForChasing()) {
        Log("Environment is not suitable for chasing.");
        return false;
    }
    if (IsTheBallGoingOutside()) {
        Log("Ball is going outside, no need for chasing.");
        return false;
    }

    // The margin dates from the moment of entry, but the meeting point is worked out anew in each
    // tick.
    const Vector3 meetingPoint = ball->BallPosition(*Player(), chasingAct.margin);
    if (chasingAct.result == BallChasingResult::ChaserTrue) {
        Player()->CurrentAct = Acts::GoingToGetTheBall_BallChasing;
        ChaseTo(meetingPoint, MovementType::BestHeCanDo);
        return true;
    }

    Player()->CurrentAct = Acts::GoingToGetTheBall_WithCaution;
    const float caution = CAUTION_CURVE_FIELD_PROGRESS.Evaluate(Player()->PlayerFieldProgress());
    const bool isSecond = chasingAct.result == BallChasingResult::SecondaryChaser;
    // At a field progress of 0.4 the caution is 0.09, so a meeting point 50 m from his own goal
    // moves 4.5 m back toward it. The second chaser also runs at the normal pace only.
    ChaseTo(Lerp(meetingPoint, goalNet->Position(), caution),
            isSecond ? MovementType::Normal : MovementType::BestHeCanDo);
    return true;
}

bool BallChasingBehaviour::IsTheBallThereToChase() const {
    return !ball->HolderPlayer() && IsRoughValidated() && !Player()->CaughtInOffside();
}

void BallChasingBehaviour::ChaseTo(Vector3 point, MovementType pace) const {
    // Exactly one of the two steers his facing: MoveTo for a low ball, TurnTo for a high one. Both
    // at once would pull him in two directions.
    const bool isOverhead = ball->Position().y > FOCUS_TO_BALL_AFTER_HEIGHT;
    Player()->MoveTo(deltaTime, point, !isOverhead, pace);
    if (isOverhead)
        TurnTo(ball->Position());
}

} // namespace Velmora::MatchEngine::Players::Behaviours
