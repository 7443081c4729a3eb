/*
 * Turns passes, crosses and shots into the velocity the ball leaves with. Pass and Cross first
 * spread the target by an error that depends on skill, then solve for a ballistic velocity at an
 * elevation taken from the settings, while Shoot is given its velocity. All three reject a
 * velocity that is not finite before they change the ball, and end in BallHit. That settles
 * offsides, releases the ball and only then sets it moving. Cross also records what
 * CrossModePredicter needs while the ball is in the air.
 */
#include "Code/MatchEngine/Ball/Ball.h"

#include "Code/MatchEngine/EngineOptions/EngineOptions_CrossBallSettings.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/Graphics/EventRenderer/DirtRenderer.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Physics.h"

namespace Velmora::MatchEngine::Balls {

namespace {

using Graphics::EventRenderer::DirtRenderer;

constexpr float LeastErrorShare = 0.25F;
constexpr float ScuffHeight = 0.2F;
constexpr int SureScuffSpeed = 100; ///< m/s
constexpr float IndicatorMargin = 1;
constexpr float IndicatorHeight = 0.05F;
constexpr float CrossLiftOffSeconds = 2 * Time::PhysicsStep;

float RandomSign() {
    return Random::Range(0, 10) > 4 ? -1.0F : 1.0F;
}

void MaybeScuffGrass(Vector3 position, float speed) {
    // The chance rises with the speed: a low ball struck at 30 m/s scuffs the grass about three
    // times in ten.
    const bool scuffs = position.y < ScuffHeight && speed > static_cast<float>(Random::Range(0, SureScuffSpeed));
    if (scuffs && DirtRenderer::Current())
        DirtRenderer::Current()->SetPosition(DirtRenderer::BallContact, position, {});
}

/// A short pass is aimed with the long-ball skill, and a long one with the passing skill.
float PassingSkill(const MatchPlayer& player, float distance) {
    const float share = EngineSettings::Current()->LongBallSkillPercentageAtDistance(distance);
    return Lerp(static_cast<float>(player.ActualLongBall()), static_cast<float>(player.ActualPassing()), share);
}

} // namespace

void Ball::Pass(Vector3 target, PlayerBase& hitter, float speedMod, bool ignoreOffside) {
    const EngineSettings& settings = *EngineSettings::Current();
    // Measured before the error, which only turns the target about the ball, so the elevation and
    // power chosen by this distance still fit.
    const float distance = Distance(Position(), target);
    ApplyError(target, PassingSkill(*hitter.MatchPlayer, distance));

    // The launch is reckoned from the ground below the ball, while the target keeps its height.
    const Vector3 ballistic = calcBallisticVelocityVector(Flat(Position()), target, settings.PassHeight(distance));
    Log::Info("[Ball] Pass => {} required salt velocity.", Length(ballistic));
    const Vector3 velocity = ballistic * settings.PassPowerDistanceCurve.Evaluate(distance) * speedMod;
    // Returning here leaves the ball with its holder and raises no event.
    if (!IsFinite(velocity))
        return;

    if (!hitter.IsThrowHolder)
        EventManager::Trigger(PlayerPassEvent(&hitter, Length(velocity)));
    BallHit(hitter, velocity, ignoreOffside);
    MatchManager::Current()->DelayBehaviourSelectionByReactionSkill();
    Log::Info("[Ball] Pass => {} magniute", Length(velocity));
}

void Ball::Cross(Vector3 target, PlayerBase& hitter, bool ignoreOffside) {
    ApplyError(target, hitter.MatchPlayer->GetLongBall());
    const Vector3 point = EngineOptions_CrossBallSettings::Current()->CrossPoint(hitter.Position(), target);
    // The result is in degrees: the setting for the distance, plus one degree for each metre of
    // ball height, less the height removal. A ball at 1.2 m thus gains 1.2 degrees before the
    // removal.
    const float angle = EngineSettings::Current()->CrossHeight(Distance(point, hitter.Position())) + Position().y -
                        Length(HeightRemovalByHeight());
    const Vector3 velocity = calcBallisticVelocityVector(Position(), point, angle);
    if (!IsFinite(velocity))
        return;

    // Kept from before BallHit lowers the velocity; CrossModePredicter derives the loft of the
    // cross from it.
    crossHeight = velocity.y;
    BallHit(hitter, velocity, ignoreOffside);
    MatchManager::Current()->DelayBehaviourSelectionByReactionSkill();
    if (!hitter.IsThrowHolder)
        EventManager::Trigger(PlayerCrossEvent(&hitter, Length(velocity)));
    MarkCross(hitter.Position(), point);
    Log::Info("[Ball] Cross => {} magniute", Length(velocity));
}

void Ball::MarkCross(Vector3 from, Vector3 point) {
    // The predicted point allows for drag, while the indicator below shows the aimed point. Only
    // the indicator is kept a metre inside the lines, so from 1 to 104 on a pitch 105 long.
    crossTarget = Flat(EngineOptions_CrossBallSettings::Current()->TargetPointForDrag(from, point));
    const Vector2 limit = MatchManager::Current()->SizeOfField() - IndicatorMargin;
    if (crossIndicator)
        crossIndicator->SetPosition(
            {Clamp(point.x, IndicatorMargin, limit.x), IndicatorHeight, Clamp(point.z, IndicatorMargin, limit.y)});
    SetIsOnCrossMode(true);
    // OnCollision ignores contacts until then; otherwise the touch of the ground or the kicker at
    // launch could end the cross at once.
    crossCollisionCheck = Time::Now() + CrossLiftOffSeconds;
}

void Ball::Shoot(Vector3 velocity, PlayerBase& hitter) {
    if (!IsFinite(velocity))
        return;
    Log::Info("[Ball] Shoot");
    EventManager::Trigger(PlayerShootEvent(&hitter, Length(velocity)));
    BallHit(hitter, velocity, false);
}

void Ball::BallHit(PlayerBase& hitter, Vector3 velocity, bool ignoreOffside) {
    MaybeScuffGrass(Position(), Length(velocity));
    velocity -= HeightRemovalByHeight();
    AssignOffsides(hitter, ignoreOffside);
    // Must precede the velocities below, because a held ball is kinematic and would not fly.
    Release();

    // Comes after the height removal, so the minimum applies to the speed the ball really leaves
    // with.
    ClampVelocity(velocity);
    Log::Info("[Ball] Velocity => {}", velocity);
    // The spin axis is the line of flight, and a harder kick spins the ball faster.
    rigidbody->SetAngularVelocity(velocity);
    rigidbody->SetVelocity(velocity);
    OnBallHit.Invoke(*hitter.GameTeam);
}

void Ball::AssignOffsides(PlayerBase& hitter, bool ignoreOffside) {
    MatchManager* match = MatchManager::Current();
    if (!match)
        return;
    // A kick exempt from offside also clears the marks left by an earlier one.
    if (ignoreOffside)
        match->ResetOffsides();
    else
        match->AssignOffsides(*hitter.GameTeam, &hitter);
    // Assigned rather than combined, so a launch drops every other flag, including the wait for
    // kick-off.
    match->MatchFlags = MatchStatus::Playing;
}

void Ball::ClampVelocity(Vector3& velocity) {
    const float least = EngineSettings::Current()->Ball_MinHitVelocity;
    // Lengthens the vector without turning it: with a minimum of 5, (3, 0, 0) becomes (5, 0, 0).
    if (Length(velocity) < least)
        velocity = Normalized(velocity) * least;
}

Vector3 Ball::HeightRemovalByHeight() const {
    return Axis::Up * EngineSettings::Current()->ShootHeightByBallHeightCurve.Evaluate(Position().y);
}

Vector3 Ball::calcBallisticVelocityVector(Vector3 source, Vector3 target, float angle) {
    const float radians = angle * DegreesToRadians;
    const Vector3 along = Flat(target - source);
    const float distance = Length(along);
    const Vector3 direction = Normalized(along + Axis::Up * (distance * std::tan(radians)));
    // A target straight above, below or at the source has no distance to cover and gives a zero
    // velocity. One that is not finite goes on, so that the result is not finite either and the
    // callers refuse it.
    if (IsZero(direction) && IsFinite(along))
        return {};

    // Half the height difference over the tangent corrects the range: at 45 degrees a target 2 m
    // higher adds 1 m.
    const float reach = distance + 0.5F * (target.y - source.y) / std::tan(radians);
    // On level ground, 20 m at 45 degrees under gravity of 9.81 needs the root of 196.2, about 14
    // m/s. An elevation of 0 does not give a finite result.
    return direction * std::sqrt(Length(Physics::Gravity) * reach / std::sin(2 * radians));
}

void Ball::ApplyError(Vector3& target, float skill) const {
    const Vector3 toTarget = target - Position();
    // The direction has length 1, so the velocity curve of the error is read at 1 however far the
    // target is.
    target = Position() + ApplyDirectionError(Normalized(toTarget), skill) * Length(toTarget);
}

Vector3 Ball::ApplyDirectionError(Vector3 direction, float skill, float maxErrorAngle) {
    return GetDirectionError(Length(direction), skill, maxErrorAngle) * direction;
}

Quaternion Ball::GetDirectionError(float speed, float skill, float maxErrorAngle) {
    const EngineSettings& settings = *EngineSettings::Current();
    if (!settings.IsDirectionErrorEnabled)
        return {};

    const float most = settings.DirectionErrorModByVelocityCurve.Evaluate(speed) *
                       settings.DirectionErrorSkillModCurve.Evaluate(skill / MatchPlayer::FullSkill);
    // If the curves give 8 and 0.5, the most is 4 and the angle falls between 1 and 4 degrees, so
    // even a good kick strays a little.
    float angle = Random::Range(most * LeastErrorShare, most);
    const float yawSign = RandomSign();
    const float pitchSign = RandomSign();
    // Zero, like NO_ERROR_LIMIT, means no cap.
    if (maxErrorAngle > 0)
        angle = std::min(angle, maxErrorAngle);
    // Pitch and yaw share one size with separate signs, so 3 degrees on each turns the direction
    // by roughly 4.2 in all.
    return Euler(angle * pitchSign, angle * yawSign, 0);
}

} // namespace Velmora::MatchEngine::Balls
