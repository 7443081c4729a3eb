#pragma once

#include <memory>

#include "Code/Animation/AnimationQuery.h"
#include "Code/MatchEngine/Forward.h"
#include "Code/Utilities/SceneObjectSingleton.h"
#include "Platform/Core/AnimationCurve.h"
#include "Platform/Physics/Rigidbody.h"

namespace Velmora {
class Material;
}

namespace Velmora::MatchEngine::Events {
struct GoalEvent;
}

namespace Velmora::MatchEngine::Balls {

/// The match ball. It is either free, and moved by physics, or held, and follows its holder. It decides who controls
/// it, turns kicks into flight, and announces what it hits and where it leaves the pitch.
class Ball final : public SceneObjectSingleton<Ball> {
public:
    static constexpr std::string_view BALL_POSITION_SHADER_VARIABLE = "_BallPosition";
    static constexpr std::string_view NETS_FACTOR_SHADER_VARIABLE = "_NetsFactor";
    static constexpr std::string_view BALL_SHADOW_POWER = "_Power";
    static constexpr float NETS_FACTOR_SPEED = 5;
    static constexpr float NETS_FACTOR_DISABLED_SPEED = 0.5F;
    static constexpr float IGNORE_COLLISION_TIME_FOR_BALL_HITTER = 1; ///< s
    static constexpr float BALL_COLLIDE_DELAY = 0.25F;                ///< s
    static constexpr float MAX_WORLD_POW = 200;
    static constexpr float MAX_VELOCTIY_POW = 200;
    /// As the largest aim error: no limit.
    static constexpr float NO_ERROR_LIMIT = -1;
    static constexpr int NO_CORNER = -1;

    // Taken from the same object when it is created.
    Ref<Rigidbody> rigidbody;
    Ref<CapsuleCollider> Collider;

    Ref<SceneObject> ballAssetPoint; ///< The ball's model hangs here.
    Ref<SceneObject> ballShadow;
    std::shared_ptr<Material> shadowMaterial;
    Ref<SceneObject> crossIndicator; ///< Shown on the ground where a cross is aimed.
    /// Progress, 0..1: how far a newly held ball has come from where it was taken to its holder.
    AnimationCurve followSpeedCurve = AnimationCurve::Linear();
    float holdedBallFollowSpeed = 1; ///< Progress a second.

    /// Not invoked: the taking of the ball is announced on the event bus.
    Signal<PlayerBase&> OnBallHold;
    /// Invoked after every launch, with the hitter's side.
    Signal<GameTeam&> OnBallHit;

    Vector3 Position() const { return Object().Position(); }
    Vector3 Velocity() const { return rigidbody->Velocity(); }
    PlayerBase* HolderPlayer() const { return holderPlayer; }
    GameTeam* HolderTeam() const;
    /// The holder at the last release; none when nobody held it then.
    PlayerBase* LastHolder() const { return lastHolder; }
    /// Whose ball it is: its holder's, and while it is loose its last holder's.
    PlayerBase* Owner() const { return holderPlayer ? holderPlayer : lastHolder; }
    PlayerBase* LastTouchedPlayer() const { return lastTouchedPlayer; }
    bool IsOnCrossMode() const { return m_isOnCrossMode; }
    /// Where on the ground a cross is expected to come down.
    Vector3 CrossTarget() const { return crossTarget; }

    void Hold(PlayerBase& player);
    void Release();
    /// Moves a held ball toward its holder's ball point. True once it is there.
    bool HolderBehave(Vector3 position, Quaternion rotation, float deltaTime, float speedMod);
    /// Lays it still on the ground at that point, free and untouched.
    void ResetBall(Vector3 point);

    // A launch whose velocity is not a number does nothing.
    void Pass(Vector3 target, PlayerBase& hitter, float speedMod, bool ignoreOffside);
    void Cross(Vector3 target, PlayerBase& hitter, bool ignoreOffside);
    void Shoot(Vector3 velocity, PlayerBase& hitter);

    /// Where that player should run to meet the ball.
    Vector3 BallPosition(const PlayerBase& requester, float relaxation = 0) const {
        return Predicter(requester, relaxation);
    }
    Vector3 Predicter(const PlayerBase& requester, float relaxation = 0) const;
    Vector3 CrossModePredicter(const PlayerBase& requester) const;

    /// Turns the target about the ball by a random error that shrinks with the skill.
    void ApplyError(Vector3& target, float skill) const;
    static Vector3 ApplyDirectionError(Vector3 direction, float skill, float maxErrorAngle = NO_ERROR_LIMIT);
    static Quaternion GetDirectionError(float speed, float skill, float maxErrorAngle = NO_ERROR_LIMIT);
    /// Marks who is offside at this kick, and sets the match playing.
    static void AssignOffsides(PlayerBase& hitter, bool ignoreOffside);
    /// Raises the speed to the least that a kick may have.
    static void ClampVelocity(Vector3& velocity);
    /// What is taken off a launch so that a high ball is played downward.
    Vector3 HeightRemovalByHeight() const;
    /// The velocity that carries a ball about that far at that elevation in degrees, in a vacuum.
    static Vector3 calcBallisticVelocityVector(Vector3 source, Vector3 target, float angle);
    /// 0 and 1 beyond x = 0, 2 and 3 beyond the other goal line, odd on the far side; otherwise NO_CORNER.
    static int GetCornerIndex(Vector3 position);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void BallHit(PlayerBase& hitter, Vector3 velocity, bool ignoreOffside);
    void MarkCross(Vector3 from, Vector3 point);
    Task<> IgnoreCollisionTemporary(Ref<Velmora::Collider> other);
    void SetIsOnCrossMode(bool value);

    void OnCollision(const Collision& collision);
    void CheckPlayerTouch(PlayerBase& player, float impulse);
    void OnTrigger(const Velmora::Collider& volume);

    void OnGoal(const Events::GoalEvent& event);
    Task<> ShakeNets();
    void KeepWithinWorld();

    Ref<PlayerBase> holderPlayer;
    Ref<PlayerBase> lastHolder;
    Ref<PlayerBase> lastTouchedPlayer;
    Vector3 holdedPosition; ///< Where it was when it was last taken.
    float followSpeedProgress = 0;
    float followSpeed = 0;
    AnimationQuery holdBlocker; ///< Runs for a moment after each release; meanwhile nobody takes the ball.
    float nextCollision = 0;    ///< No touch is examined before this time.

    bool m_isOnCrossMode = false;
    Vector3 crossTarget;
    float crossHeight = 0;         ///< The upward speed that the cross left with.
    float crossCollisionCheck = 0; ///< After this time, any contact ends the cross.

    bool isOnGoal = false;
    float netsFactor = 0;
};

} // namespace Velmora::MatchEngine::Balls
