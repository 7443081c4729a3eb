#pragma once

#include "Code/MatchEngine/Enums/Acts.h"
#include "Code/MatchEngine/Players/Behaviours/BehaviourList.h"
#include "Code/MatchEngine/Players/PassTarget.h"
#include "Code/MatchEngine/Players/PlayerController/IPlayerController.h"
#include "Code/MatchEngine/Players/ThroughtPassPoint.h"
#include "Code/MatchEngine/TickContext.h"
#include "Code/MatchEngine/Utilities/LimitedCollection.h"
#include "Platform/Core/FixedVector.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Task.h"

namespace Velmora::MatchEngine::Players {

/// The kick that is armed on a player until his animation reaches its kick frame.
enum class BallHitAnimationEvent { None, Pass, LongBall, Shoot };

inline constexpr std::size_t PLAYERS_PER_SIDE = 11;
using PlayerSpan = std::span<PlayerBase* const>;
/// Some of one side's players, gathered without allocating.
using PlayerList = FixedVector<PlayerBase*, PLAYERS_PER_SIDE>;

/// One person on the pitch: his match state, his behaviours and the decision cycle that picks among them. What stands
/// on the grass is his body, `PlayerController`.
class PlayerBase : public Tracked {
public:
    using PassType = Players::PassType;
    using PassTarget = Players::PassTarget;

    static constexpr float AVOIDANCE_MIN_ANGLE = -50;
    static constexpr float AVOIDANCE_MAX_ANGLE = 50;
    static constexpr float BEHAVIOUR_CHANGE_OFFSET_AS_SECONDS = 0.2F;
    static constexpr float STRUGGLE_TIME = 1.5F;
    static constexpr float BALL_CONTROL_FAIL_DISABLING_TIME = 0.4F;
    static constexpr float MAX_THROWIN_DISTANCE = 15;
    static constexpr float TACKLING_DISTANCE = 2;
    static constexpr float TACKLING_RESPONSE_TIME = 0.25F;
    static constexpr float TACKLING_RECOVERY_TIME_FOR_TACKLER = 1.2F;
    static constexpr float TACKLING_RECOVERY_TIME_FOR_TACKLED = 2.25F;
    /// Seconds after which a kick whose kick frame has not come is given up.
    static constexpr float KICK_FRAME_TIMEOUT = 1;
    static constexpr int MAX_MARKERS = 5;
    static constexpr std::size_t PASS_POINT_COUNT = 15;

    /// `gameTeam` is null for an official.
    PlayerBase(MatchEngine::GameTeam* gameTeam, std::shared_ptr<MatchEngine::MatchPlayer> matchPlayer,
               std::shared_ptr<Material> kitMaterial);
    PlayerBase(const PlayerBase&) = delete;
    PlayerBase& operator=(const PlayerBase&) = delete;
    ~PlayerBase() override;

    /// Destroys his body. He must not be used afterwards.
    void Dispose();
    std::string_view Name() const;

    // State

    Vector3 Position() const { return PlayerController->Position(); }
    Quaternion Rotation() const { return PlayerController->Rotation(); }
    Vector3 Direction() const { return PlayerController->Direction(); }
    float MoveSpeed() const { return PlayerController->MoveSpeed(); }
    float TargetMoveSpeed() const { return PlayerController->TargetMoveSpeed(); }
    Vector3 Velocity() const { return Direction() * MoveSpeed(); }
    bool IsPhysicsEnabled() const { return PlayerController->IsPhysicsEnabled(); }

    bool IsGK() const { return m_isGK; }
    bool IsHoldingBall() const { return m_isHoldingBall; }
    /// A keeper with the ball in his hands, who cannot be tackled.
    bool IsGKUntouchable() const { return m_isGKUntouchable; }
    void SetIsGKUntouchable(bool isUntouchable) { m_isGKUntouchable = isUntouchable; }
    bool isInputControlled() const { return m_isInputControlled; }
    BallHitAnimationEvent ballHitAnimationEvent() const { return m_ballHitAnimationEvent; }
    /// He stands beyond the offside line right now.
    bool IsInOffside() const { return m_isInOffside; }
    /// The flag is up for him: he stood offside when a team-mate played the ball.
    bool CaughtInOffside() const { return m_caughtInOffside; }
    void SetCaughtInOffside(bool isCaught);

    /// Positive when his side attacks toward +x.
    float toGoalXDirection() const { return m_toGoalXDirection; }
    Vector3 GoalDirection() const { return {m_toGoalXDirection, 0, 0}; }
    Vector3 TargetGoalNet() const { return m_targetGoalNet; }
    /// 0 at the end he defends, 1 at the end he attacks.
    float PlayerFieldProgress() const { return m_playerFieldProgress; }
    Vector3 PositioningMistake() const { return m_positioningMistake; }

    /// Forgets what an earlier restart left on him: taker flags, throw-in pose, an armed kick and a keeper's hold.
    void ClearRestartState();

    // Moving (PlayerBase.cpp)

    bool MoveTo(float dT, Vector3 to, bool faceTowards, MovementType movementType) {
        return PlayerController->MoveTo(dT, to, faceTowards, movementType);
    }
    bool LookTo(float dT, Vector3 to) { return PlayerController->LookTo(dT, to); }
    void Stop(float dT) { PlayerController->Stop(dT); }
    void ProcessMovement(float time, float dT) { PlayerController->ProcessMovement(time, dT); }
    void InstantStop();
    virtual void FocusToBall(float deltaTime, const Ball& ball);

    // The tick (PlayerBase.cpp)

    /// Moves the body one step, carries a held ball and refreshes what he knows of his place on the pitch.
    virtual void Behave(const TickContext& tick);
    void RandomizePositioningMistake(float time);
    /// Where the tactics want him, kept onside and on the pitch.
    virtual Vector3 GetFieldPosition(bool teammateHasTheBall, TeamBehaviour teamBehaviour, int fieldEndX, int fieldEndY,
                                     Vector3 ballPosition, const PlayerBase* markingTarget, float offsideLine,
                                     const GoalNet& goalNet, const GoalNet& targetGoalNet) const;

    struct OffsideVerdict {
        bool isOffside;
        float onsideX; ///< A metre short of the line.
    };
    static OffsideVerdict IsPositionOffside(Vector3 position, const GoalNet& targetGoalNet, float offsideLine);

    // Deciding (PlayerDecisions.cpp)

    /// His behaviours in order of priority.
    virtual const BehaviourList& Behaviours();
    /// The decision cycle: runs the forced behaviours, else the active one, else the first that wants to act.
    void ProcessBehaviours(float time);
    /// Makes the behaviour of that type name the active one until it gives up.
    void ActivateBehaviour(std::string_view behaviourName);
    void ResetBehaviours();

    /// His first behaviour of that kind, or null.
    template <class T>
    T* FindBehaviour() {
        for (const auto& behaviour : Behaviours())
            if (auto* found = dynamic_cast<T*>(behaviour.get()))
                return found;
        return nullptr;
    }

    /// His active behaviour when it is of that kind, or null.
    template <class T>
    T* ActiveBehaviourAs() const {
        return dynamic_cast<T*>(ActiveBehaviour);
    }

    // Kicking (PlayerKicks.cpp). A request starts the animation and arms the kick; the kick frame launches the ball.

    void Shoot(Vector3 velocity);
    void Pass(Vector3 point, float speedMod);
    void Cross(Vector3 point);
    /// Turns toward the point and passes once he faces it. True when he does.
    bool PassToTarget(float dT, Vector3 point);
    bool PlayBallHitAnimation(Vector3 velocity, PlayerAnimatorVariable request, bool disableVolley);
    virtual void BallHitEvent();
    float SpeedModForPassing() const;

    // Winning and losing the ball (PlayerDuels.cpp)

    virtual void OnBallHold();
    virtual void OnBallRelease();
    /// True when he brings the ball under control.
    virtual bool OnBallTouch(float touchHeight, float impulse, const Ball& ball);
    void Struggle();
    void Tackle(Ball& ball);
    /// Switches his physics off for that many game seconds.
    Task<> DisablePlayerForAWhile(float seconds);

    // Prediction, reach and avoidance (PlayerQueries.cpp)

    /// Where `sourcePlayer` should run to meet `targetPlayer`.
    static Vector3 Predicter(const PlayerBase& sourcePlayer, const PlayerBase& targetPlayer);
    static Vector3 Predicter(const PlayerBase& source, Vector3 targetPosition, Vector3 targetVelocity);
    static float AngleBetweenPlayer(const PlayerBase& sourcePlayer, Vector3 targetPosition, Vector3 targetVelocity);
    static float AngleDifferenceMod(float angle, const PlayerBase& source);
    static float AngleDistanceMod(float distance);
    Vector3 PredictPositionWithVelocityMod(float velocityMod) const { return Position() + Velocity() * velocityMod; }
    /// Whether the point lies at least `fieldBoundCheck` inside the pitch.
    static bool BoundCheck(float fieldBoundCheck, Vector3 position, Vector2 fieldSize);
    bool IsFrontOfMe(Vector3 target, float threshold) const;
    /// Metres from the end he defends.
    float XPower(float fieldLength, Vector3 position) const;

    struct Chase {
        bool canCatch;
        float reachTime;
    };
    Chase CanChaseMe(const PlayerBase& player, float carefulness) const;
    /// Also picks the marker whom he keeps an eye on.
    bool CanMyMarkersChaseMe(float carefulness);
    /// Those of `players` who are best placed to reach `target`, soonest first.
    static PlayerList BestOptionsToTargetPlayer(const PlayerBase& target, PlayerSpan players, float ballProgress,
                                                int howManyPlayersToPick, bool considerOffside);
    /// Bends `targetPosition` away from those of `targets` who are near. A bent target lies only 2 m ahead.
    void AvoidMarkers(PlayerSpan targets, Vector3& targetPosition, float avoidanceDistance) const;

    // Finding a pass (PlayerPassSearch.cpp)

    struct PassOption {
        PassType type = PassType::ShortPass;
        std::string_view optionName;
        PlayerBase* receiver = nullptr;
        Vector3 position;
        float score = 0;
    };
    struct PassLanes {
        bool canShort;
        bool canLong;
    };
    using PassPoints = FixedVector<ThroughtPassPoint, PASS_POINT_COUNT>;
    using PassOptions = FixedVector<PassOption, 2 * PLAYERS_PER_SIDE * PASS_POINT_COUNT>;

    PassTarget FindPassTarget(PlayerSpan teammates, Vector3 targetGoalPosition, bool ignoreChecks) const;
    PassTarget BestPassTarget(PlayerSpan teammates, Vector3 targetGoalPosition) const;
    /// Every pass that is on, best first.
    PassOptions AvailablePassTargets(PlayerSpan teammates, Vector3 targetGoalPosition) const;
    /// The points on the pitch at which `receiver` could be found, in the order of the settings' options.
    PassPoints FindPassPositions(const PlayerBase& receiver) const;
    PassLanes CanSeeTarget(std::span<const PassType> passTypes, const PlayerBase& receiver, Vector3 point,
                           PlayerSpan opponents) const;
    bool DoesItMakeSenseToFindThisTeammate(const PlayerBase& teammate) const;
    /// The power factor of a pass that finds `receiver` at `point`.
    float PassPowerTo(const PlayerBase& receiver, Vector3 point) const;

    IPlayerController* PlayerController = nullptr;
    MatchEngine::GameTeam* const GameTeam;
    const std::shared_ptr<MatchEngine::MatchPlayer> MatchPlayer;

    BaseBehaviour* ActiveBehaviour = nullptr;
    float NextBehaviour = 0; ///< Tick time at which the active behaviour is judged anew; negative for never.
    Acts CurrentAct = Acts::Nothing;
    Vector3 runForwardBehaviourFinalPosition; ///< The smoothed target of a run with the ball.

    LimitedCollection<PlayerBase*> Markers{MAX_MARKERS}; ///< The opponents who mark him.
    PlayerBase* MarkingTarget = nullptr;
    PlayerBase* PassingTarget = nullptr; ///< Sent for the ball at the kick frame.

    bool IsThrowHolder = false;
    bool IsGoalKickHolder = false;
    bool IsCornerHolder = false;

protected:
    /// The behaviours of his role, which follow the common ones.
    virtual BehaviourList PrivateBehaviours() const { return {}; }

private:
    static BehaviourList baseBehaviours();
    void UpdateHeadLook(const TickContext& tick);
    bool SkipsThisTick() const;
    bool RunForcedBehaviours();
    void ScanBehaviours(float time);

    void ArmKick(BallHitAnimationEvent kick, Vector3 vector);
    void LaunchKick(Ball& ball);
    void LaunchThrowIn(Ball& ball);
    void LaunchPass(Ball& ball);
    void LaunchShot(Ball& ball);
    void DropKick() { m_ballHitAnimationEvent = BallHitAnimationEvent::None; }
    void DropOverdueKick(float time);
    void ClearTakerFlags();

    bool ControlsTouch(float touchHeight, float impulse) const;
    void OnCollision(const Collision& collision);
    bool IsShoulderedOffBy(const PlayerBase& challenger) const;
    void DoTackle(Ball& ball);
    void ResolveTackle();
    bool WinsTackleAgainst(const PlayerBase& holder) const;
    void FallToTackle();
    void DodgeTackle();
    void GetUp();
    void GetUpStunned();
    /// Runs a step of a tackle on the match's timer, unless he is gone by then.
    void After(float seconds, void (PlayerBase::*step)());

    void AddPassOptions(PlayerBase& receiver, PassOptions& options) const;
    float PassScore(PassType type, const ThroughtPassPoint& point) const;

    Ref<SceneObject> body;
    BehaviourList m_behaviours;
    bool m_isGK = false;
    bool m_isGKUntouchable = false;
    bool m_isHoldingBall = false;
    bool m_isInputControlled = false;
    bool m_isInOffside = false;
    bool m_caughtInOffside = false;

    float m_toGoalXDirection = 0;
    float m_playerFieldProgress = 0;
    Vector3 m_targetGoalNet;
    Vector3 m_positioningMistake;
    float nextPositionMistakeCalculation = 0;
    const PlayerBase* chaserTarget = nullptr; ///< The marker he glances at in the next tick.

    BallHitAnimationEvent m_ballHitAnimationEvent = BallHitAnimationEvent::None;
    Vector3 targetBallHitVector; ///< The target point of a pass or long ball; the launch velocity of a shot.
    float targetBallHitSpeed = 0;
    PlayerAnimatorVariable latestHitAnim = PlayerAnimatorVariable::Pass_R; ///< Never the mirrored twin.
    float kickArmedTime = 0;
    float ballHoldTime = 0;
};

} // namespace Velmora::MatchEngine::Players

namespace Velmora::MatchEngine {
using Players::BallHitAnimationEvent;
using Players::PlayerList;
using Players::PlayerSpan;
} // namespace Velmora::MatchEngine
