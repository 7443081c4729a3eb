/*
 * Carries a kick from the order to the ball's flight in two stages. Shoot, Pass and Cross start an
 * animation and arm the kick by storing its kind, vector and time; the ball does not move yet.
 * BallHitEvent later launches what is armed, provided he still has the ball, and then clears the
 * state. A kick that is never launched is dropped by timeout, so an order is not a promise that
 * the ball will leave.
 */
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallHitAnimations.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Tactics/TeamTactics.h"
#include "Platform/Core/Time.h"

namespace Velmora::MatchEngine::Players {

namespace {

constexpr float PASSING_ACCELERATION_SHARE = 0.2F;
constexpr float PASSING_TOP_SPEED_SHARE = 0.8F;

// Right-footed names are enough, because latestHitAnim is stored before mirroring.
bool IsHeader(PlayerAnimatorVariable animation) {
    return animation == PlayerAnimatorVariable::Header_R || animation == PlayerAnimatorVariable::GroundHeader_R;
}

/// Seconds that a player of full agility needs to find his feet after the animation, if it takes him off them.
std::optional<float> RecoveryTime(PlayerAnimatorVariable animation) {
    const EngineOptions_BallHitAnimations& options = *EngineOptions_BallHitAnimations::Current();
    switch (animation) {
    case PlayerAnimatorVariable::Header_R: return options.BlockForHeader;
    case PlayerAnimatorVariable::Volley_R: return options.BlockForVolley;
    case PlayerAnimatorVariable::GroundHeader_R: return options.BlockForGroundHeader;
    default: return std::nullopt;
    }
}

} // namespace

void PlayerBase::Shoot(Vector3 velocity) {
    // Possession is tested first, so a player without the ball does not even start the animation.
    // The kick is armed only once the animation has been accepted.
    if (!m_isHoldingBall || !PlayBallHitAnimation(velocity, PlayerAnimatorVariable::Shoot_R, false))
        return;
    // For a shot the stored vector is a velocity; for a pass or a long ball it is a point on the
    // pitch.
    ArmKick(BallHitAnimationEvent::Shoot, velocity);
    Log::Info("[PlayerBase] Shoot!");
}

void PlayerBase::Pass(Vector3 point, float speedMod) {
    if (!m_isHoldingBall || !PlayBallHitAnimation(point - Position(), PlayerAnimatorVariable::Pass_R, true))
        return;
    Log::Info("[PlayerBase] Pass to {}", point);
    targetBallHitSpeed = speedMod;
    ArmKick(BallHitAnimationEvent::Pass, point);
}

void PlayerBase::Cross(Vector3 point) {
    // A goalkeeper who may not be challenged kicks out of his hands; anyone else plays a long ball
    // from the ground.
    const bool fromHands = m_isGK && m_isGKUntouchable;
    const auto request = fromHands ? PlayerAnimatorVariable::GKDegage_R : PlayerAnimatorVariable::LongBall_R;
    if (!m_isHoldingBall || !PlayBallHitAnimation(point - Position(), request, true))
        return;
    Log::Info("[PlayerBase] LongBall (Cross)!");
    ArmKick(BallHitAnimationEvent::LongBall, point);
}

// Meant to be called tick after tick: it turns him a little each time and passes once he faces the
// point. True means that he faces it, even if the pass was refused.
bool PlayerBase::PassToTarget(float dT, Vector3 point) {
    const bool isFacing = LookTo(dT, point - Position());
    if (isFacing)
        Pass(point, 1);
    return isFacing;
}

bool PlayerBase::PlayBallHitAnimation(Vector3 velocity, PlayerAnimatorVariable request, bool disableVolley) {
    if (!PlayerController->HitBall(velocity, request, latestHitAnim, ballHoldTime, disableVolley))
        return false;
    Log::Info("Ball hit animation: {}", latestHitAnim);

    if (const std::optional<float> recovery = RecoveryTime(latestHitAnim)) {
        // Recovery grows as agility falls: at half of full skill, 0.8 seconds become 1.6. The
        // minimum of 1 prevents a division by zero.
        const float agility = static_cast<float>(std::max(MatchPlayer->ActualAgility(), 1)) / MatchPlayer::FullSkill;
        DisablePlayerForAWhile(*recovery / agility);
    }
    return true;
}

void PlayerBase::ArmKick(BallHitAnimationEvent kick, Vector3 vector) {
    m_ballHitAnimationEvent = kick;
    targetBallHitVector = vector;
    kickArmedTime = Time::Now();
}

void PlayerBase::DropOverdueKick(float time) {
    // With a kick armed he decides nothing, so a kick frame that never came would freeze him for good.
    if (time > kickArmedTime + KICK_FRAME_TIMEOUT)
        DropKick();
}

void PlayerBase::BallHitEvent() {
    const MatchManager& match = *MatchManager::Current();
    if (match.MatchFlags == MatchStatus::NotPlaying)
        return;
    // He lost the ball between the order and the kick frame, so the armed kick must not move a
    // ball that is now someone else's or free.
    if (match.ball->HolderPlayer() != this)
        return DropKick();
    if (m_ballHitAnimationEvent == BallHitAnimationEvent::None)
        return;

    // Launching comes before the clean-up, because it reads both the armed kick and the throw-in
    // flag.
    LaunchKick(*match.ball);
    if (PassingTarget)
        std::exchange(PassingTarget, nullptr)->ActivateBehaviour("BallChasingWithoutCondition");
    ClearTakerFlags();
    DropKick();
}

void PlayerBase::LaunchKick(Ball& ball) {
    switch (m_ballHitAnimationEvent) {
    case BallHitAnimationEvent::Pass: return IsThrowHolder ? LaunchThrowIn(ball) : LaunchPass(ball);
    case BallHitAnimationEvent::LongBall: return ball.Cross(targetBallHitVector, *this, IsThrowHolder);
    case BallHitAnimationEvent::Shoot: return LaunchShot(ball);
    case BallHitAnimationEvent::None: return;
    }
}

void PlayerBase::LaunchThrowIn(Ball& ball) {
    // Shortens the throw but keeps its direction: with a limit of 20, a target 30 metres away
    // becomes the point 20 metres along the same line.
    const Vector3 target = Position() + ClampLength(targetBallHitVector - Position(), MAX_THROWIN_DISTANCE);
    ball.Pass(target, *this, targetBallHitSpeed, true);
}

void PlayerBase::LaunchPass(Ball& ball) {
    // Rolled before the pass, so the chance depends on where the ball is played from.
    const bool runsOn = GameTeam->Team->TeamTactics->RollPassAndRunChance(GameTeam->BallProgress());
    ball.Pass(targetBallHitVector, *this, targetBallHitSpeed, false);
    if (runsOn)
        ActivateBehaviour("PassAndRunBehaviour");
}

void PlayerBase::LaunchShot(Ball& ball) {
    // Only headers are scaled; other shots keep the velocity that was ordered.
    const float power = IsHeader(latestHitAnim) ? EngineOptions_BallHitAnimations::Current()->Header_VelMulti : 1;
    ball.Shoot(targetBallHitVector * power, *this);
}

// Restart privileges last for one kick. Once it is taken, a goalkeeper can be tackled again.
void PlayerBase::ClearTakerFlags() {
    IsThrowHolder = false;
    IsGoalKickHolder = false;
    IsCornerHolder = false;
    m_isGKUntouchable = false;
}

float PlayerBase::SpeedModForPassing() const {
    // Top speed counts four times as much as acceleration: 70 and 90 give 14 + 72 = 86, which the
    // curve turns into the speed factor.
    const float pace = PASSING_ACCELERATION_SHARE * static_cast<float>(MatchPlayer->ActualAcceleration()) +
                       PASSING_TOP_SPEED_SHARE * static_cast<float>(MatchPlayer->ActualTopSpeed());
    return EngineSettings::Current()->PassPowerReceiverSpeedCurve.Evaluate(pace);
}

} // namespace Velmora::MatchEngine::Players
