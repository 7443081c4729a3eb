/*
 * Keeps a player running toward goal for some seconds. Behave never starts the run by itself: a
 * call that finds it inactive resets it and declines. The first Run sets the deadline and raises
 * ForceBehaviour, and each way out of the run passes through Reset.
 */
#include "Code/MatchEngine/Players/Behaviours/PassAndRunBehaviour.h"

#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr int MOSTLY_STRAIGHT_CURVE = 2;
constexpr float LOOK_AHEAD = 5;
constexpr float TEAMMATE_CLEARANCE = 3;

/// Seconds of running.
const AnimationCurve timeCurveByBallProgress{{0, 4}, {0.5F, 7}, {1, 10}};

} // namespace

bool PassAndRunBehaviour::Behave(bool isAlreadyActive) {
    if (isAlreadyActive && ShouldIAttackWhenNotHoldingTheBall() && Run())
        return true;
    Reset();
    return false;
}

bool PassAndRunBehaviour::Run() {
    if (!isActivated) {
        isActivated = ForceBehaviour = true;
        // Fixed at the start: with the ball at halfway the curve gives 7, so a run begun at 100
        // ends after 107.
        runUntil = time + timeCurveByBallProgress.Evaluate(BallProgress());
    }
    if (time > runUntil || AmITheChaser().result != BallChasingResult::None)
        return false;

    Player()->CurrentAct = Acts::PassAndRun;
    // Offside he gets no move order but keeps the behaviour, and the deadline still counts.
    if (Player()->IsInOffside())
        return true;

    const AnimationCurve& joinCurveByFieldProgress =
        EngineSettings::Current()->RunningForwardCurves.at(MOSTLY_STRAIGHT_CURVE);
    Vector3 target = Lerp(Player()->Position() + goalNet->Direction() * LOOK_AHEAD, targetGoalNet->Position(),
                          joinCurveByFieldProgress.Evaluate(Player()->PlayerFieldProgress()));
    Player()->AvoidMarkers(teammates, target, TEAMMATE_CLEARANCE);
    // Comes last, since the sidestep may push the target off the field.
    KeepInField(target);
    return !Player()->MoveTo(deltaTime, target, true, MovementType::BestHeCanDo);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
