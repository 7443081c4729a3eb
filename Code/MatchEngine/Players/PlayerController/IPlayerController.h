#pragma once

#include "Code/MatchEngine/Forward.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimatorVariable.h"
#include "Platform/Core/Maths.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Velmora {
class CapsuleCollider;
class Material;
class SceneObject;
struct Collision;
} // namespace Velmora

namespace Velmora::MatchEngine::Players {
class PlayerUI;
}

namespace Velmora::MatchEngine::Players::PlayerController {

class PlayerAnimator;

/// The body of a player or an official, as the model sees it. Steering only sets targets; `ProcessMovement` applies
/// them, once a tick.
class IPlayerController {
public:
    using CollisionHandler = std::function<void(const Collision&)>;

    virtual ~IPlayerController() = default;

    virtual Velmora::SceneObject& SceneObject() const = 0;
    virtual CapsuleCollider& BodyCollider() const = 0;
    virtual PlayerBase* BasePlayer() const = 0;
    virtual PlayerAnimator& Animator() const = 0;
    virtual PlayerUI& UI() const = 0;

    virtual Vector3 Position() const = 0;
    virtual Quaternion Rotation() const = 0;
    virtual Vector3 Forward() const = 0;
    /// The way he moves, which need not be the way he faces.
    virtual Vector3 Direction() const = 0;
    /// Metres a second.
    virtual float MoveSpeed() const = 0;
    /// The share of his top speed that he aims for, 0..1.
    virtual float TargetMoveSpeed() const = 0;

    /// Without physics a body has no collider, and its player takes no decisions.
    virtual bool IsPhysicsEnabled() const = 0;
    virtual void SetIsPhysicsEnabled(bool isEnabled) = 0;
    virtual const CollisionHandler& CollisionEnterEvent() const = 0;
    virtual void SetCollisionEnterEvent(CollisionHandler handler) = 0;
    /// Whether this player's decisions are logged.
    virtual bool IsDebuggerEnabled() const = 0;

    virtual void SetPlayer(int number, PlayerBase& playerBase, std::shared_ptr<Material> kitMaterial) = 0;
    virtual void SetAsLineReferee() = 0;
    virtual void SetOffside(bool isShown) = 0;
    virtual void SetUI(bool isShown) = 0;

    /// Steers toward a point on the ground. True once he has arrived.
    virtual bool MoveTo(float dT, Vector3 to, bool faceTowards, MovementType movementType) = 0;
    /// Turns toward a direction. True once he faces it well enough to kick.
    virtual bool LookTo(float dT, Vector3 direction) = 0;
    virtual void Stop(float dT) = 0;
    virtual void ProcessMovement(float time, float dT) = 0;
    virtual void SetInstantPosition(Vector3 position) = 0;
    virtual void SetInstantRotation(Quaternion rotation) = 0;
    virtual void SetHeadLook(float dT, Vector3 target, float weight) = 0;

    /// Carries the ball, when his player holds it.
    virtual void Up(float dT, MatchStatus matchStatus, Ball& ball) = 0;
    /// Starts the ball-hit animation that suits the request and names it in `result`. False while a clip forbids it.
    virtual bool HitBall(Vector3 targetVelocity, PlayerAnimatorVariable animatorVariable,
                         PlayerAnimatorVariable& result, float ballHoldTime, bool disableVolley) = 0;
    /// The kick frame of the animation that plays.
    virtual void BallHitEvent() = 0;
    virtual bool IsAnimationABlocker(std::span<const std::string> clips) const = 0;
};

} // namespace Velmora::MatchEngine::Players::PlayerController

namespace Velmora::MatchEngine {
using Players::PlayerController::IPlayerController;
}
