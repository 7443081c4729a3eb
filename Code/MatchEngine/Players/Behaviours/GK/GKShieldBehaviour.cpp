/*
 * Runs the keeper while he is without the ball. On each call Behave first ends or continues a
 * dive, then tries to chase a slow ball, and only then looks at where the ball's path meets a
 * guard line before the goal. A crossing leads to a dive or to guarding that point. Without one he
 * chases if he is the chaser, or takes up his stance. A dive lasts over many calls through
 * isOnJump, jumpTarget and expireJump.
 */
#include "Code/MatchEngine/Players/Behaviours/GK/GKShieldBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GKSettings.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/Utilities/LineSegmentIntersection.h"
#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float GOAL_KEEPING_X_DISTANCE = 2; // the guard line, before the goal
constexpr float MAX_DOT_PRODUCT_TO_JUMP = 0;
constexpr float MIN_VEL_TO_CHASE_INSTEAD_OF_KEEP = 10;
constexpr float POS_MISTAKE_BY_BALL_DIST = 0.1F;
constexpr float GK_POS_MISTAKE_MOD = 0.2F;
constexpr float JUMP_BEFORE_SECONDS = 0.6F;
// His distance from the guard line, which lies along x.
constexpr float MIN_Z_DISTANCE_TO_JUMP = 0.25F;
constexpr float MAX_Z_DISTANCE_TO_JUMP = 5;
constexpr float JUMP_EXPIRE_TIME = 2;
constexpr float JUMPING_SPEED = 2;
constexpr float DIVING_HALF_WIDTH = 6;
constexpr float LONGEST_DIVE = 5;

const AnimationCurve REACTION_ROLL_RATE_BY_SKILL{{0, 65}, {100, 100}}; // percent
const AnimationCurve POSITIONING_TO_X_MISTAKE{{0, 2}, {100, 0}};       // metres
const AnimationCurve JUMPING_DISTANCE_BY_SKILL{{0, 0.25F}, {100, 5}};  // metres

} // namespace

bool GKShieldBehaviour::Behave(bool isAlreadyActive) {
    const bool hasTheBall = Player()->IsHoldingBall() || Player()->IsGoalKickHolder;
    // A dive ends when he gets the ball or its time runs out. This comes before the dive branch,
    // which would otherwise go on moving him.
    if (hasTheBall || (expireJump > 0 && expireJump < time))
        isOnJump = ForceBehaviour = false;
    if (hasTheBall)
        return false;

    if (isOnJump) {
        Dive();
        return true;
    }
    // A slow ball is chased first, but if the chase is declined he goes on to guard the goal.
    if (Length(ball->Velocity()) < MIN_VEL_TO_CHASE_INSTEAD_OF_KEEP && BallChasingBehaviour::Behave(false))
        return true;

    const std::optional<Vector3> crossing = GuardLineCrossing();
    if (crossing && ReactsTo(*crossing))
        StartDive(*crossing);
    else if (crossing)
        Guard(*crossing);
    else if (AmITheChaser().result != BallChasingResult::None)
        BallChasingBehaviour::Behave(isAlreadyActive);
    else
        Guard(Stance());
    return true;
}

bool GKShieldBehaviour::ShouldIJump(Vector3 intersectPoint) const {
    // The added 1 avoids dividing by zero for a ball at rest. A ball 12 m away at 23 m/s counts as
    // 0.5 seconds off, inside the limit of 0.6.
    const float secondsAway = Distance(ball->Position(), intersectPoint) / (Length(ball->Velocity()) + 1);
    const float offTheLine = std::abs(intersectPoint.x - Player()->Position().x);
    return std::abs(intersectPoint.z - MiddleZ()) <= DIVING_HALF_WIDTH && secondsAway < JUMP_BEFORE_SECONDS &&
           offTheLine >= MIN_Z_DISTANCE_TO_JUMP && offTheLine < MAX_Z_DISTANCE_TO_JUMP;
}

// Assumes the ball keeps its present velocity for the whole second.
Vector3 GKShieldBehaviour::BallInOneSecond() const {
    return Flat(ball->Position()) + ball->Velocity();
}

// Gives no crossing unless the ball's path over the next second reaches the line. A ball 30 m
// straight out at 25 m/s gives none, as the line is 28 m away.
std::optional<Vector3> GKShieldBehaviour::GuardLineCrossing() const {
    const float x = goalNet->Position().x + goalNet->Direction().x * GOAL_KEEPING_X_DISTANCE;
    const LineSegment2f guardLine{{x, 0, 0}, {x, 0, fieldEndY}};
    const LineSegment2f path{Flat(ball->Position()), BallInOneSecond()};

    Vector3 crossing;
    float alongPath = 0;
    float alongLine = 0;
    return path.TryIntersect(guardLine, crossing, alongPath, alongLine) ? std::optional(crossing) : std::nullopt;
}

Vector3 GKShieldBehaviour::Stance() const {
    const GKStance stance = GKSettings::Current()->GKPosition(BallInOneSecond(), BallProgress(), fieldEndY);
    return {goalNet->Position().x + stance.forwardRadius * goalNet->Direction().x, 0, stance.sideZ};
}

void GKShieldBehaviour::Guard(Vector3 point) const {
    const float ballDistance = Distance(Player()->Position(), Flat(ball->Position()));
    // The error grows with the ball's distance and fades as it comes near: at 30 m it is 0.6 times
    // his positioning mistake.
    point += Player()->PositioningMistake() * ballDistance * POS_MISTAKE_BY_BALL_DIST * GK_POS_MISTAKE_MOD;
    point.x = Clamp(point.x, 0, fieldEndX);
    Player()->FocusToBall(deltaTime, *ball);
    Player()->MoveTo(deltaTime, point, false, MovementType::BestHeCanDo);
}

bool GKShieldBehaviour::ReactsTo(Vector3 crossing) const {
    // The goal's direction points out into the field, so a negative product means the ball is
    // coming toward it.
    const bool isIncoming =
        Dot(Normalized(goalNet->Direction()), Normalized(ball->Velocity())) < MAX_DOT_PRODUCT_TO_JUMP;
    // The roll comes last and is made anew on each call, so a keeper who fails it may still react
    // a moment later.
    return ShouldIJump(crossing) && Player()->IsFrontOfMe(Flat(ball->Position()), 0) && isIncoming &&
           REACTION_ROLL_RATE_BY_SKILL.Evaluate(Player()->MatchPlayer->ActualReaction()) > Random::Range(0, 100);
}

void GKShieldBehaviour::StartDive(Vector3 crossing) {
    const float skill = Player()->MatchPlayer->ActualJump();
    // Skill raises only the lower bound: 0.25 to 5 m at skill 0, and the full 5 m at skill 100.
    const float reach = Random::Range(JUMPING_DISTANCE_BY_SKILL.Evaluate(skill), LONGEST_DIVE);
    // A crossing 7 m away with a reach of 4 gives a target 4 m toward it, so he may fall short.
    const Vector3 leap = ClampLength(crossing - Player()->Position(), reach);
    jumpTarget = Player()->Position() + leap;
    isOnJump = ForceBehaviour = true;
    positionError = 1;
    // A better jumper's dive runs out sooner: 2 seconds at skill 100, 4 at skill 50.
    expireJump = time + JUMP_EXPIRE_TIME / (skill / 100);

    // Attacking toward +x, his right is toward negative z, and the product turns this round for
    // the other side.
    const bool isToHisRight = leap.z * Player()->toGoalXDirection() < 0;
    Player()->PlayerController->Animator().SetTrigger(isToHisRight ? PlayerAnimatorVariable::GKJumpRight
                                                                   : PlayerAnimatorVariable::GKJumpLeft);
}

void GKShieldBehaviour::Dive() {
    const MatchPlayer& skills = *Player()->MatchPlayer;
    positionError = Lerp(positionError, 0, deltaTime);
    const float mistake = POSITIONING_TO_X_MISTAKE.Evaluate(skills.ActualPositioning());
    // Drawn anew on each call, so a poorly positioned keeper wavers along x by up to 2 m, while
    // one at 100 doesn't.
    const Vector3 goal = jumpTarget + Vector3(Random::Range(-mistake, mistake), 0, 0);
    // Covers a share of what is left, so he slows as he nears the target. Jump skill 80 and a step
    // of 0.02 seconds give 0.032 of the way.
    Player()->PlayerController->SetInstantPosition(
        Lerp(Player()->Position(), goal, skills.ActualJump() / 100.0F * deltaTime * JUMPING_SPEED));
    Player()->LookTo(deltaTime, Player()->GoalDirection());
}

} // namespace Velmora::MatchEngine::Players::Behaviours
