/*
 * Gives the keeper his own behaviours, his place in front of goal and his handling of the ball.
 * Behave notes on each tick whether he stands in his secure area, and OnBallHold later uses that
 * note to decide whether he becomes untouchable. OnBallTouch makes hard shots and high balls in a
 * dive more difficult before the base class decides whether he holds them. Whether he is diving
 * comes from the shield behaviour, which the constructor looks up once.
 */
#include "Code/MatchEngine/Players/Positions/GK.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Graphics/IKController.h"
#include "Code/MatchEngine/Players/Behaviours/BallChasingWithoutCondition.h"
#include "Code/MatchEngine/Players/Behaviours/GK/GKBallHoldStay.h"
#include "Code/MatchEngine/Players/Behaviours/GK/GKDegage.h"
#include "Code/MatchEngine/Players/Behaviours/GK/GKGoToPenaltyPoint.h"
#include "Code/MatchEngine/Players/Behaviours/GK/GKGoalKick.h"
#include "Code/MatchEngine/Players/Behaviours/GK/GKSendAway.h"
#include "Code/MatchEngine/Players/Behaviours/GK/GKShieldBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/RunForwardWithBallBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/TryToTackleBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Time.h"

namespace Velmora::MatchEngine::Players::Positions {

using namespace Players::Behaviours;

namespace {

constexpr float GK_BALL_CONTROL_IMPULSE_POW = 3;
constexpr float NEXT_BALL_TOUCH_OFFSET = 1;
constexpr float MIN_Y_FOR_REACT_BALL_MISS = 0.5F;
constexpr float BALL_HEIGHT_TO_IMPACT_MOD = 10;
constexpr float MAX_BALL_HEIGHT_FOR_LOW_SAVE = 0.6F;

/// In a dive a high ball is much harder to hold than a low one.
const AnimationCurve ballHeightToImpactCurve{{0, 2}, {0.5F, 10}, {1, 25}, {1.5F, 60}, {2, 120}};

/// In x and z.
Rect SecureAreaOf(const GoalNet& goalNet) {
    // The area extends from the goal line into the field. A goal at x of 0 facing greater x covers
    // 0 to 14, and one at 105 facing back covers 91 to 105. With the goal's centre at z of 34, z
    // runs from 16.75 to 51.25.
    const Vector3 goal = goalNet.Position();
    const Vector2 corner{goalNet.Direction().x > 0 ? goal.x : goal.x - GK::SECURE_X_SIZE,
                         goal.z - GK::SECURE_Z_SIZE / 2};
    return {corner, corner + Vector2(GK::SECURE_X_SIZE, GK::SECURE_Z_SIZE)};
}

/// The upper edges are outside.
bool StandsIn(const Rect& area, Vector3 point) {
    return point.x >= area.min.x && point.x < area.max.x && point.z >= area.min.y && point.z < area.max.y;
}

} // namespace

GK::GK(MatchEngine::GameTeam* gameTeam, std::shared_ptr<MatchEngine::MatchPlayer> matchPlayer,
       std::shared_ptr<Material> kitMaterial)
    : PlayerBase(gameTeam, std::move(matchPlayer), std::move(kitMaterial)), shield(FindBehaviour<GKShieldBehaviour>()) {
}

// GKShieldBehaviour has to remain in this list, as IsDiving relies on the pointer found for it.
// The header declares the list before that pointer, so it is already built when the constructor
// searches.
BehaviourList GK::KeeperBehaviours() {
    using Run = RunForwardWithBallBehaviour;
    return {
        GKGoalKick(),
        GKBallHoldStay(),
        GKGoToPenaltyPoint(),
        GKDegage(),
        Run(0, Run::ForwardCurve::Wingman, Run::BewareMod::Normal, false, 0.8F, 0.65F, MovementType::BestHeCanDo),
        GKSendAway(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        GKShieldBehaviour(),
    };
}

bool GK::IsDiving() const {
    return shield->IsOnJump();
}

void GK::Behave(const TickContext& tick) {
    PlayerBase::Behave(tick);
    const Rect secureAreaRect = SecureAreaOf(*tick.goalNet);
    // Tests where the keeper stands, not where the ball is.
    canWeSecureTheBall = StandsIn(secureAreaRect, Position());
}

// Ignores the state of play: his place is one direction vector in front of his own goal.
Vector3 GK::GetFieldPosition(bool, TeamBehaviour, int, int, Vector3, const PlayerBase*, float, const GoalNet& goalNet,
                             const GoalNet&) const {
    return goalNet.Position() + goalNet.Direction();
}

bool GK::OnBallTouch(float touchHeight, float impulse, const Ball& ball) {
    if (Time::Now() < nextBallTouch)
        return false;
    // Set before the outcome is known, so a missed ball also blocks further touches until the
    // offset has passed.
    nextBallTouch = Time::Now() + NEXT_BALL_TOUCH_OFFSET;

    const float ballHeight = ball.Position().y;
    // The cube spreads soft and hard shots apart: an impulse of 2 becomes 8, and 3 becomes 27. A
    // dive adds to that, for instance 10 * 10 = 100 for a ball at height 0.5 and 1200 at height 2.
    float impact = std::pow(impulse, GK_BALL_CONTROL_IMPULSE_POW);
    if (IsDiving())
        impact += ballHeightToImpactCurve.Evaluate(ballHeight) * BALL_HEIGHT_TO_IMPACT_MOD;
    if (PlayerBase::OnBallTouch(touchHeight, impact, ball))
        return true;

    // The miss is played only for a standing keeper and a ball off the ground; a dive has no such
    // trigger.
    if (!IsDiving() && ballHeight >= MIN_Y_FOR_REACT_BALL_MISS)
        PlayerController->Animator().SetTrigger(PlayerAnimatorVariable::GKMiss);
    return false;
}

void GK::OnBallHold() {
    PlayerBase::OnBallHold();

    const Ball& ball = *Ball::Current();
    const PlayerBase* lastHolder = ball.LastHolder();
    Log::Info("Ball hold {}", canWeSecureTheBall ? "True" : "False");
    Log::Info("Last holder {}", lastHolder ? lastHolder->Name() : "");

    // A ball without a last holder does not count as a back pass.
    const bool isBackPass = lastHolder && lastHolder->GameTeam == GameTeam;
    if (isBackPass || !canWeSecureTheBall)
        return;
    // Comes before the goal kick check, so a keeper about to take one is untouchable too but skips
    // the hand and save animations.
    SetIsGKUntouchable(true);
    if (IsGoalKickHolder)
        return;

    PlayerAnimator& animator = PlayerController->Animator();
    animator.gkIkController->LerpTo(1);
    if (ball.Position().y < MAX_BALL_HEIGHT_FOR_LOW_SAVE && !IsDiving())
        animator.SetTrigger(PlayerAnimatorVariable::GKBallSave_Low);
}

void GK::OnBallRelease() {
    PlayerBase::OnBallRelease();
    // Undoes the reach begun in OnBallHold, and runs even if that returned before starting it.
    PlayerController->Animator().gkIkController->LerpTo(0);
    Log::Info("Ball released.");
}

} // namespace Velmora::MatchEngine::Players::Positions
