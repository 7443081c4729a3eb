/*
 * Turns steering into motion. MoveTo and Stop only change the wanted direction and the target
 * speed, while LookTo turns the rigid body at once. ProcessMovement then eases the real speed
 * toward the target, feeds the animator and steps the position, so steering has to come before it
 * to count in the same tick. Movement and facing are kept apart, which lets a player run sideways
 * or backwards, and the animator is given the angle between them.
 */
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Players/PlayerController/CodeBasedController.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"

namespace Velmora::MatchEngine::Players::PlayerController {

namespace {

// Rates, in shares of what is left a second.
constexpr float STOP_RATE = 5;
constexpr float SLOW_DOWN_RATE = 3;
constexpr float LOCOMOTION_BLEND_RATE = 4;

/// Slowing down, a body stands still below this many metres a second.
constexpr float STANDING_SPEED = 0.5F;
// Hides the rounding left by sine and cosine, such as the tiny cosine of a right angle.
constexpr float NEGLIGIBLE_SHARE = 0.001F;

// Degrees within which a player counts as facing his target. A high ball may be played at a wider angle.
constexpr float FACING_TOLERANCE = 60;
// A ball held at 1 m widens the tolerance from 60 to 120 degrees.
constexpr float FACING_TOLERANCE_PER_BALL_METRE = 60;
constexpr float THROW_IN_FACING_TOLERANCE = 10;

constexpr float PaceOf(MovementType movementType) {
    switch (movementType) {
    case MovementType::Relax: return 0.25F;
    case MovementType::Normal: return 0.75F;
    case MovementType::BestHeCanDo: return 1;
    }
    // Reached only by a value outside the three cases, which then gets full pace.
    return 1;
}

float WithoutNoise(float share) {
    return std::abs(share) < NEGLIGIBLE_SHARE ? 0 : share;
}

} // namespace

bool CodeBasedController::MoveTo(float dT, Vector3 to, bool faceTowards, MovementType movementType) {
    // A target that is not finite becomes a zero distance, so he counts as arrived and stops.
    const Vector3 toTarget = IsFinite(to) ? Flat(to) - Position() : Vector3{};
    const bool hasArrived = Length(toTarget) <= collider->radius;
    if (hasArrived)
        Stop(dT);
    else
        Steer(dT, Normalized(toTarget), movementType);

    // On a zero distance LookTo leaves the rotation alone. Its answer is dropped, because the
    // result here tells of arrival and not of facing.
    if (faceTowards)
        LookTo(dT, toTarget);
    return hasArrived;
}

void CodeBasedController::Steer(float dT, Vector3 heading, MovementType movementType) {
    const Turn turn = AgileToDirection(heading);
    // A zero direction has no rotation to turn from, so the heading is taken over whole.
    if (IsZero(direction))
        direction = heading;
    else
        direction = Slerp(LookRotation(direction), LookRotation(heading), turn.rate * dT) * Axis::Forward;
    // Sharp turns cost speed: 90 degrees at Normal pace gives 0.5 * 0.75 = 0.375, and a full
    // reversal gives 0. The angle is the one measured before this tick's turn.
    targetMoveSpeed = (1 - turn.angle / 180) * PaceOf(movementType);
}

CodeBasedController::Turn CodeBasedController::AgileToDirection(Vector3 targetDirection) const {
    if (NearlyEqual(direction, targetDirection))
        return {1, 0};

    const EngineSettings& settings = *EngineSettings::Current();
    const float angle = Angle(direction, targetDirection);
    const float hardness = settings.AgileToDirectionMoveSpeedHardness.Evaluate(moveSpeed) *
                           settings.AgileToDirectionAngleDifferencyHardness.Evaluate(angle);
    // The added 1 lets a hardness of 0 leave the agility whole, while a hardness of 1 halves it.
    return {basePlayer->MatchPlayer->GetAgility() / (hardness + 1), angle};
}

void CodeBasedController::Stop(float dT) {
    targetMoveSpeed = Lerp(targetMoveSpeed, 0, STOP_RATE * dT);
    // Easing back to the facing makes his next start begin the way he looks. The blend can shorten
    // the vector, so ProcessMovement normalises it.
    direction = Lerp(direction, Forward(), STOP_RATE * dT);
}

bool CodeBasedController::LookTo(float dT, Vector3 lookDirection) {
    const Vector3 heading = Flat(lookDirection);
    // With nowhere to turn, or when he already faces that way, the turn counts as done.
    if (!IsFinite(heading) || IsZero(heading) || NearlyEqual(lookDirection, Forward()))
        return true;

    const float onTheBall =
        basePlayer->IsHoldingBall() ? EngineSettings::Current()->AgileToDirectionWhenHoldingBallModifier : 1;
    // The rate depends on the angle between the heading and his movement, not his facing. If he
    // already moves that way it is 1, before the modifier for holding the ball.
    LerpRotation(dT, LookRotation(heading), AgileToDirection(heading).rate * onTheBall);
    return Angle(Forward(), heading) <= FacingTolerance();
}

float CodeBasedController::FacingTolerance() const {
    if (basePlayer->IsThrowHolder)
        return THROW_IN_FACING_TOLERANCE;
    const float ballHeight = basePlayer->IsHoldingBall() ? Ball::Current()->Position().y : 0;
    return FACING_TOLERANCE + FACING_TOLERANCE_PER_BALL_METRE * ballHeight;
}

void CodeBasedController::LerpRotation(float deltaTime, Quaternion rotation, float agility) {
    rigidbody->SetRotation(Slerp(Rotation(), rotation, deltaTime * agility));
}

void CodeBasedController::ProcessMovement(float /*time*/, float dT) {
    const MatchPlayer& skills = *basePlayer->MatchPlayer;
    const float wantedSpeed =
        targetMoveSpeed * skills.GetTopSpeed() * (basePlayer->IsHoldingBall() ? skills.GetDribbleSpeedModifier() : 1);
    const bool isSpeedingUp = wantedSpeed > moveSpeed;
    // Slowing from 6 toward 0 with a dT of 0.02 closes 0.06 of the gap and leaves 5.64.
    moveSpeed = Lerp(moveSpeed, wantedSpeed, (isSpeedingUp ? skills.GetAcceleration() : SLOW_DOWN_RATE) * dT);

    const MatchStatus status = MatchManager::Current()->MatchFlags;
    // When he may not move, speed and animator are still updated; only the step is left out.
    const bool isMoving =
        IsEnabled() && (HasFlag(status, MatchStatus::Playing) || HasFlag(status, MatchStatus::Special));
    AnimateLocomotion(dT, isMoving);

    // Speeding up has to be let through below the standing speed, or he could never start from
    // rest. The smaller speed makes a slowing body step at the wanted speed at once, while
    // moveSpeed trails behind for the animator.
    if (isMoving && (isSpeedingUp || moveSpeed > STANDING_SPEED))
        SetPosition(Position() + Normalized(direction) * std::min(wantedSpeed, moveSpeed) * dT);
}

void CodeBasedController::AnimateLocomotion(float dT, bool isMoving) {
    using Variable = PlayerAnimatorVariable;
    PlayerAnimator& animator = *playerAnimator;
    const auto blendTo = [&](Variable variable, float share) {
        // Scaling by the target speed brings both blends back to 0 as he stops; straight ahead at
        // 0.75 gives Vertical a target of 0.75.
        const float target = WithoutNoise(share) * targetMoveSpeed;
        animator.SetFloat(variable, Lerp(animator.GetFloat(variable), target, LOCOMOTION_BLEND_RATE * dT));
    };

    const Vector2 targetAnimatorDirection = isMoving ? CalculateAnimatorDirection() : Vector2{};
    animator.SetFloat(Variable::MoveSpeed, std::max(moveSpeed, PlayerAnimator::IDLE_MOVE_SPEED));
    blendTo(Variable::Horizontal, targetAnimatorDirection.y);
    blendTo(Variable::Vertical, targetAnimatorDirection.x);
    animator.SetBool(Variable::IsHoldingBall, basePlayer->IsHoldingBall());
}

// Moving straight ahead gives {1, 0}, and moving backwards gives {-1, 0}.
Vector2 CodeBasedController::CalculateAnimatorDirection() const {
    const float angle = SignedAngle(Flat(Forward()), direction) * DegreesToRadians;
    return {std::cos(angle), std::sin(angle)};
}

void CodeBasedController::SetPosition(Vector3 position) {
    // Each step adds to the last position, so one bad value would spoil all the later ones.
    if (IsFinite(position))
        rigidbody->SetPosition(Flat(position));
}

} // namespace Velmora::MatchEngine::Players::PlayerController
