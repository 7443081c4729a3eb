/*
 * Runs the ball holder toward goal while his markers are judged unable to catch him. Each call
 * takes a fresh target from RunTarget, eases a smoothed point toward it and moves him to that
 * point. The smoothed point is kept on the player, not in this object. The conditions are tested
 * on each call, so a run can stop midway.
 */
#include "Code/MatchEngine/Players/Behaviours/RunForwardWithBallBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float BEWARE_SUPER_CAREFUL = 2.3F;
constexpr float BEWARE_CAREFUL = 1.8F;
constexpr float BEWARE_NORMAL = 1.3F;
constexpr float BEWARE_RISKY = 0.75F;
// Indexed by BewareMod, so the order must match the enum.
constexpr std::array BEWARE_BY_MOD{BEWARE_SUPER_CAREFUL, BEWARE_CAREFUL, BEWARE_NORMAL, BEWARE_RISKY};
constexpr float ALREADY_ACTIVE_LERP_SPEED = 3;
constexpr float FIRST_STRIDE = 2;
constexpr float LOOK_AHEAD = 5;
constexpr float OPPONENT_CLEARANCE = 7;

const AnimationCurve carefulbyBallprogress{{0, 1}, {0.25F, 0.9F}, {0.5F, 0.6F}, {0.75F, 0.3F}, {0.9F, 0.2F}, {1, 0.1F}};
const AnimationCurve carefulByAngleToGoal{{0, 0}, {20, 0.01F}, {30, 0.05F}, {50, 0.1F}, {90, 0.4F}};

} // namespace

RunForwardWithBallBehaviour::RunForwardWithBallBehaviour(float minBallProgress, ForwardCurve forwardCurve,
                                                         BewareMod bewareMod, bool ignoreChasing, float minBallHeight,
                                                         float maxBallProgress, MovementType movementType)
    : bewareVelocityMod(BEWARE_BY_MOD[ToInt(bewareMod)]), curve(forwardCurve), maxBallProgress(maxBallProgress),
      ignoreChasing(ignoreChasing), minBallProgress(minBallProgress), minBallHeight(minBallHeight),
      movementType(movementType) {}

bool RunForwardWithBallBehaviour::Behave(bool isAlreadyActive) {
    PlayerBase& runner = *Player();
    if (!runner.IsHoldingBall() || BallProgress() > maxBallProgress || BallProgress() < minBallProgress)
        return false;
    // A minimum height above 0 limits the run to a ball in the air.
    if (ball->Position().y < minBallHeight || (!ignoreChasing && CanBeCaught()))
        return false;

    runner.CurrentAct = Acts::RunningForward;
    Vector3& smoothed = runner.runForwardBehaviourFinalPosition;
    // Restarts the point two strides ahead on his present heading, so that a point left from an
    // earlier run cannot pull him back.
    if (!isAlreadyActive)
        smoothed = runner.Position() + runner.Direction() * FIRST_STRIDE;
    // With a deltaTime of 0.02 the weight is 0.06, so the point closes 6 percent of the gap on
    // this call.
    smoothed = Lerp(smoothed, RunTarget(), deltaTime * ALREADY_ACTIVE_LERP_SPEED);
    return !runner.MoveTo(deltaTime, smoothed, true, movementType);
}

bool RunForwardWithBallBehaviour::CanBeCaught() const {
    const float angleToGoal = Angle(Player()->GoalDirection(), targetGoalNet->Position() - Player()->Position());
    // The three parts add up: Normal gives 1.3, a player at halfway 0.6 and an angle of 20 degrees
    // 0.01, or 1.91 in all.
    return Player()->CanMyMarkersChaseMe(bewareVelocityMod +
                                         carefulbyBallprogress.Evaluate(Player()->PlayerFieldProgress()) +
                                         carefulByAngleToGoal.Evaluate(angleToGoal));
}

Vector3 RunForwardWithBallBehaviour::RunTarget() const {
    // The way to goal is not a unit vector, so even a slight bend turns the run well toward it.
    const float bend = EngineSettings::Current()->RunningForwardCurves.at(ToInt(curve)).Evaluate(BallProgress());
    // With the goal 40 metres straight ahead and a bend of 0.1, the course is 4.9 long and the
    // point lies 24.5 metres ahead.
    const Vector3 course = Lerp(goalNet->Direction(), targetGoalNet->Position() - Player()->Position(), bend);
    const Vector3 straight = Player()->Position() + course * LOOK_AHEAD;

    Vector3 avoided = straight;
    Player()->AvoidMarkers(opponents, avoided, OPPONENT_CLEARANCE);
    // A sidestep that would leave the field is dropped for the straight course.
    return PlayerBase::BoundCheck(0, avoided, Vector2(fieldEndX, fieldEndY)) ? avoided : straight;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
