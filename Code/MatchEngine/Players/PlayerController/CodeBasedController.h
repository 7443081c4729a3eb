#pragma once

#include "Code/MatchEngine/Players/PlayerController/IPlayerController.h"
#include "Platform/Physics/Rigidbody.h"

namespace Velmora::MatchEngine::Players::PlayerController {

class PlayerGraphic;

/// A body that is moved by code: it turns, speeds up and steps toward its targets at rates that follow from its
/// player's skills. Physics only keeps it out of other bodies.
class CodeBasedController final : public Component, public IPlayerController {
public:
    struct Turn {
        float rate;  ///< The share of the turn that is made in a second.
        float angle; ///< Unsigned degrees.
    };

    Velmora::SceneObject& SceneObject() const override { return Object(); }
    CapsuleCollider& BodyCollider() const override { return *collider; }
    PlayerBase* BasePlayer() const override { return basePlayer; }
    PlayerAnimator& Animator() const override { return *playerAnimator; }
    PlayerUI& UI() const override { return *playerUI; }

    Vector3 Position() const override { return Object().Position(); }
    Quaternion Rotation() const override { return Object().Rotation(); }
    Vector3 Forward() const override { return Object().Forward(); }
    Vector3 Direction() const override { return direction; }
    float MoveSpeed() const override { return moveSpeed; }
    float TargetMoveSpeed() const override { return targetMoveSpeed; }

    bool IsPhysicsEnabled() const override { return m_IsPhysicsEnabled; }
    void SetIsPhysicsEnabled(bool isEnabled) override;
    const CollisionHandler& CollisionEnterEvent() const override { return collisionEnterEvent; }
    void SetCollisionEnterEvent(CollisionHandler handler) override { collisionEnterEvent = std::move(handler); }
    bool IsDebuggerEnabled() const override { return debugger; }

    void SetPlayer(int number, PlayerBase& playerBase, std::shared_ptr<Material> kitMaterial) override;
    void SetAsLineReferee() override;
    void SetOffside(bool isShown) override;
    void SetUI(bool isShown) override;

    void SetHeadLook(float dT, Vector3 target, float weight) override;
    void Up(float dT, MatchStatus matchStatus, Ball& ball) override;
    bool HitBall(Vector3 targetVelocity, PlayerAnimatorVariable animatorVariable, PlayerAnimatorVariable& result,
                 float ballHoldTime, bool disableVolley) override;
    void BallHitEvent() override;
    bool IsAnimationABlocker(std::span<const std::string> clips) const override;

    // Movement (CodeBasedControllerMovement.cpp)

    bool MoveTo(float dT, Vector3 to, bool faceTowards, MovementType movementType) override;
    bool LookTo(float dT, Vector3 lookDirection) override;
    void Stop(float dT) override;
    void ProcessMovement(float time, float dT) override;
    void SetInstantPosition(Vector3 position) override { SetPosition(position); }
    void SetInstantRotation(Quaternion rotation) override { rigidbody->SetRotation(rotation); }

    /// The faster he runs and the sharper the turn, the slower he makes it.
    Turn AgileToDirection(Vector3 targetDirection) const;
    /// His movement as he faces it: x is the forward share, y the sideways share.
    Vector2 CalculateAnimatorDirection() const;
    void LerpRotation(float deltaTime, Quaternion rotation, float agility);
    /// Stands him on the ground at that point. A point that is not a number is ignored.
    void SetPosition(Vector3 position);

    // Set by the template. The rigid body and the capsule are found on the same object.
    Ref<PlayerAnimator> playerAnimator;
    Ref<PlayerGraphic> playerGraphic;
    Ref<PlayerUI> playerUI;
    bool debugger = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void FitCollider(const PlayerBase& player);
    void Steer(float dT, Vector3 heading, MovementType movementType);
    float FacingTolerance() const;
    void AnimateLocomotion(float dT, bool isMoving);

    Ref<PlayerBase> basePlayer;
    Ref<Rigidbody> rigidbody;
    Ref<CapsuleCollider> collider;
    Ref<Velmora::SceneObject> shadow;
    CollisionHandler collisionEnterEvent;
    Vector3 direction;
    float moveSpeed = 0;
    float targetMoveSpeed = 0;
    bool m_IsPhysicsEnabled = false;
};

} // namespace Velmora::MatchEngine::Players::PlayerController
