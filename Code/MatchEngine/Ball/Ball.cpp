/*
 * Switches the ball between free flight under physics and being held, when the body is kinematic
 * and has no active collider, and keeps its visuals and bounds up to date each late frame. Hold
 * records where the ball was taken, HolderBehave carries it from there toward the holder, and
 * Release gives it back to physics. Release also starts holdBlocker, which the contact code
 * consults before letting a player take the ball. A goal raises isOnGoal briefly, and the late
 * frame turns that into a smoothed net factor for the shaders.
 */
#include "Code/MatchEngine/Ball/Ball.h"

#include "Code/Animation/AnimationActions/TimerAction.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Rendering/Material.h"

namespace Velmora::MatchEngine::Balls {

namespace {

constexpr float RestingHeight = 0.1F;
constexpr float ShadowlessHeight = 0.6F; ///< The shadow has faded out when the ball is this high.
constexpr float NetsShakeSeconds = 0.25F;

} // namespace

GameTeam* Ball::HolderTeam() const {
    return holderPlayer ? holderPlayer->GameTeam : nullptr;
}

void Ball::Hold(PlayerBase& player) {
    if (holderPlayer)
        Release();

    MatchManager& match = *MatchManager::Current();
    lastTouchedPlayer = player;
    match.ResetOffsides();
    Log::Info("[Ball] Hold by {}", player.Name());

    holderPlayer = player;
    holdedPosition = Position();
    rigidbody->SetKinematic(true);
    Collider->SetEnabled(false);
    followSpeedProgress = 0;

    player.OnBallHold();
    match.ResetBehaviours();
}

void Ball::Release() {
    rigidbody->SetKinematic(false);
    Collider->SetEnabled(true);

    // Also runs for a free ball, in which case lastHolder becomes null and Owner() has nobody to
    // return.
    lastHolder = holderPlayer;
    if (holderPlayer) {
        // Needs holderPlayer, so it stands before the reset below. Without the pause the
        // re-enabled collider would strike the body of the player who is letting go.
        IgnoreCollisionTemporary(holderPlayer->PlayerController->BodyCollider());
        holderPlayer->OnBallRelease();
    }
    holderPlayer = nullptr;

    holdBlocker.Stop();
    holdBlocker = TimerAction(BALL_COLLIDE_DELAY).GetQuery();
    holdBlocker.Start(*this);
}

Task<> Ball::IgnoreCollisionTemporary(Ref<Velmora::Collider> other) {
    Physics::IgnoreCollision(*Collider, *other);
    co_await Wait::Seconds(IGNORE_COLLISION_TIME_FOR_BALL_HITTER, this);
    // The other collider may have gone during the wait, hence the second look at the reference.
    if (other)
        Physics::IgnoreCollision(*Collider, *other, false);
}

bool Ball::HolderBehave(Vector3 position, Quaternion rotation, float deltaTime, float speedMod) {
    const MatchManager& match = *MatchManager::Current();
    if (!holderPlayer || match.MatchFlags == MatchStatus::WaitingForKickOff ||
        match.MatchFlags == MatchStatus::NotPlaying)
        return false;

    // With both speeds at 1, a step of 0.02 s adds 0.02, so the ball arrives after a second; a
    // speedMod of 2 halves that.
    followSpeedProgress = std::min(1.0F, followSpeedProgress + deltaTime * holdedBallFollowSpeed * speedMod);
    followSpeed = followSpeedCurve.Evaluate(followSpeedProgress);
    rigidbody->SetVelocity({});

    // Starts from the fixed point of taking, not from the current position, so the curve alone
    // sets the progress: 0.5 is halfway to wherever the holder is now.
    Vector3 next = Lerp(holdedPosition, position, followSpeed);
    // The pitch runs from 0 to its size on x and z. A holder cannot carry the ball over a line
    // during play, but in other states it may be held outside.
    if (HasFlag(match.MatchFlags, MatchStatus::Playing)) {
        next.x = Clamp(next.x, 0, match.SizeOfField().x);
        next.z = Clamp(next.z, 0, match.SizeOfField().y);
    }
    rigidbody->SetPosition(next);
    rigidbody->SetRotation(rotation);
    return followSpeed >= 1;
}

void Ball::ResetBall(Vector3 point) {
    Log::Info("Ball Reset ()");
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    rigidbody->SetPosition({point.x, RestingHeight, point.z});
    SetIsOnCrossMode(false);
    lastHolder = nullptr;
    lastTouchedPlayer = nullptr;
    Release();
}

void Ball::SetIsOnCrossMode(bool value) {
    m_isOnCrossMode = value;
    if (crossIndicator)
        crossIndicator->SetActive(value);
}

void Ball::OnCreate() {
    rigidbody = Object().Get<Rigidbody>();
    Collider = Object().Get<CapsuleCollider>();
    // Stay shares the handler with enter, so a contact that outlasts holdBlocker can still lead to
    // a take.
    rigidbody->onCollisionEnter = rigidbody->onCollisionStay = std::bind_front(&Ball::OnCollision, this);
    rigidbody->onTriggerStay = std::bind_front(&Ball::OnTrigger, this);
}

void Ball::OnEnable() {
    SceneObjectSingleton::OnEnable();
    EventManager::Subscribe<GoalEvent>(this, &Ball::OnGoal);
}

void Ball::OnDisable() {
    EventManager::UnSubscribe<GoalEvent>(this, &Ball::OnGoal);
}

void Ball::OnGoal(const GoalEvent&) {
    ShakeNets();
}

Task<> Ball::ShakeNets() {
    isOnGoal = true;
    co_await Wait::Seconds(NetsShakeSeconds, this);
    isOnGoal = false;
}

void Ball::OnLateFrame() {
    const float rate = isOnGoal ? NETS_FACTOR_SPEED : NETS_FACTOR_DISABLED_SPEED;
    // Closes a share of the gap each frame: at 0.02 s that is 0.1 while shaking and 0.01
    // afterwards, so the nets bulge fast and settle slowly.
    netsFactor = Lerp(netsFactor, isOnGoal ? 1 : 0, Time::Delta() * rate);
    ShaderGlobals().SetFloat(NETS_FACTOR_SHADER_VARIABLE, netsFactor);
    ShaderGlobals().SetVector(BALL_POSITION_SHADER_VARIABLE, Position());

    KeepWithinWorld();
    if (ballShadow)
        ballShadow->SetPosition(Position());
    // A ball resting at 0.1 gives 0.5, and from 0.6 upward the value stays at 0.
    if (shadowMaterial)
        shadowMaterial->SetFloat(BALL_SHADOW_POWER, std::max(0.0F, ShadowlessHeight - Position().y));
}

void Ball::KeepWithinWorld() {
    if (const Vector3 inside = glm::clamp(Position(), -MAX_WORLD_POW, MAX_WORLD_POW); inside != Position())
        rigidbody->SetPosition(inside);
    // The limit holds for each axis separately, so a diagonal speed can exceed it.
    rigidbody->SetVelocity(glm::clamp(Velocity(), -MAX_VELOCTIY_POW, MAX_VELOCTIY_POW));
}

} // namespace Velmora::MatchEngine::Balls
