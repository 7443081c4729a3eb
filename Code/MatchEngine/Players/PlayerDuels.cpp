/*
 * Settles contests for the ball: first touches, shoulder charges and slide tackles. Each compares
 * skills through a random roll, and the loser is put out of action by switching off his physics
 * for a while. Charges are resolved at the moment of contact, while a tackle is a chain of delayed
 * steps: the slide, its outcome, then getting up. Winning and losing are announced as events
 * before the ball is released.
 */
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/Events/PlayerEvents.h"
#include "Code/MatchEngine/Graphics/EventRenderer/DirtRenderer.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/Utilities/Layers.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collision.h"

namespace Velmora::MatchEngine::Players {

using Graphics::EventRenderer::DirtRenderer;

namespace {

/// A shoulder charge rolls from the challenger's edge in strength up to the maximum, and wins above the threshold.
constexpr float CHARGE_ROLL_MAX = 50;
constexpr float CHARGE_ROLL_TO_WIN = 30;
// Ball keeping of 80 adds 8 to the holder's strength.
constexpr float BALL_KEEPING_AS_STRENGTH = 0.1F;

constexpr float MIN_SPEED_TO_SPIN = 2;
const std::array<std::string, 1> spinBlockers{"Spin"};

float RollFromHalf(float value) {
    return Random::Range(value * 0.5F, value);
}

} // namespace

void PlayerBase::OnBallHold() {
    m_isHoldingBall = true;
    // The kick animation reads this time to tell a first-time hit from a kick after control.
    ballHoldTime = Time::Now();
    ResetBehaviours();
}

void PlayerBase::OnBallRelease() {
    m_isHoldingBall = false;
}

bool PlayerBase::OnBallTouch(float touchHeight, float impulse, const Ball& ball) {
    if (ball.HolderPlayer() != this && ControlsTouch(touchHeight, impulse))
        return true;
    // The task is not awaited: the touch is answered now and physics returns later.
    DisablePlayerForAWhile(BALL_CONTROL_FAIL_DISABLING_TIME);
    return false;
}

bool PlayerBase::ControlsTouch(float touchHeight, float impulse) const {
    Log::Info("Ball control: impulse:{}, height:{}", impulse, touchHeight);
    const EngineSettings& settings = *EngineSettings::Current();
    // Height and impulse multiply, and the impulse is capped so that a fierce ball stays within
    // the curve's intended range.
    const float difficulty = settings.BallControlHeightMultiplierCurve.Evaluate(touchHeight) *
                             settings.BallControlDifficultyCurveByImpactPulseCurve.Evaluate(
                                 std::min(impulse, settings.BallControlMaxBallImpulse));
    // A difficulty of 80 rolls from 40 to 80, so a control of 40 or less always fails and one
    // above 80 always succeeds.
    return RollFromHalf(difficulty) < static_cast<float>(MatchPlayer->ActualBallControl());
}

Task<> PlayerBase::DisablePlayerForAWhile(float seconds) {
    // Game seconds have no length while time stands still; count them as real ones, so that the wait ends.
    const float timeScale = Time::Scale() > 0 ? Time::Scale() : 1;
    // Game seconds become real milliseconds: 2 seconds at double speed last 1000.
    const int milliseconds = RoundToInt(seconds * 1000 / timeScale);
    Log::Info("disable for :{}", milliseconds);

    PlayerController->SetIsPhysicsEnabled(false);
    co_await Wait::RealMilliseconds(milliseconds, this);
    PlayerController->SetIsPhysicsEnabled(true);
}

void PlayerBase::OnCollision(const Collision& collision) {
    const SceneObject& other = collision.Object();
    // Only the holder's side goes on from here, so the challenger's own callback for the same
    // contact does not decide it a second time.
    if (!IsPhysicsEnabled() || !m_isHoldingBall || other.layer != Layers::Player ||
        !HasFlag(MatchManager::Current()->MatchFlags, MatchStatus::Playing))
        return;

    PlayerBase& challenger = *other.Get<IPlayerController>()->BasePlayer();
    if (m_isGK || challenger.m_isGK || challenger.GameTeam == GameTeam)
        return;
    // A charge always costs someone his balance: the challenger if it fails, the holder if it
    // succeeds.
    if (!IsShoulderedOffBy(challenger))
        return challenger.Struggle();

    EventManager::Trigger(PlayerWinTheBallEvent(&challenger));
    EventManager::Trigger(PlayerLossTheBallEvent(this));
    Struggle();
}

bool PlayerBase::IsShoulderedOffBy(const PlayerBase& challenger) const {
    const float resistance = static_cast<float>(MatchPlayer->ActualBallKeeping()) * BALL_KEEPING_AS_STRENGTH +
                             static_cast<float>(MatchPlayer->ActualStrength());
    const float edge = static_cast<float>(challenger.MatchPlayer->ActualStrength()) - resistance;
    // Strength 80 against 70 with ball keeping 60 leaves an edge of 4, so the roll runs from 4 to
    // 50 and must exceed 30. A weaker challenger still rolls from 0, and an edge above 30 cannot
    // lose.
    return Random::Range(Clamp(edge, 0, CHARGE_ROLL_MAX), CHARGE_ROLL_MAX) > CHARGE_ROLL_TO_WIN;
}

void PlayerBase::Struggle() {
    // An armed kick is dropped first, so that it cannot launch after he has been knocked off
    // balance.
    DropKick();
    if (m_isHoldingBall)
        Ball::Current()->Release();
    EventManager::Trigger(PlayerDisbalancedEvent(this));
    PlayerController->Animator().SetTrigger(PlayerAnimatorVariable::Struggle);
    DisablePlayerForAWhile(STRUGGLE_TIME);
}

void PlayerBase::Tackle(Ball& ball) {
    if (ball.HolderPlayer())
        DoTackle(ball);
}

void PlayerBase::DoTackle(Ball& ball) {
    if (m_isHoldingBall)
        return;

    EventManager::Trigger(PlayerSlideTackleEvent(this));
    CurrentAct = Acts::Tackling;
    // Stays off through the slide and the recovery, until GetUp turns it on again.
    PlayerController->SetIsPhysicsEnabled(false);
    PlayerController->Animator().SetTrigger(PlayerAnimatorVariable::Tackling);
    Log::Warning("--- Tackling animation ---");
    if (const auto& dirt = DirtRenderer::Current())
        dirt->SetPosition(DirtRenderer::Tackle, Position(), Rotation());

    // Against a goalkeeper the slide is only for show: he gets up without the outcome being
    // decided. Tackle has already checked that there is a holder.
    if (ball.HolderPlayer()->m_isGK)
        After(TACKLING_RECOVERY_TIME_FOR_TACKLER, &PlayerBase::GetUp);
    else
        After(TACKLING_RESPONSE_TIME, &PlayerBase::ResolveTackle);
}

void PlayerBase::ResolveTackle() {
    // Scheduled before the outcome is known, so that the tackler gets up whichever way this method
    // returns.
    After(TACKLING_RECOVERY_TIME_FOR_TACKLER, &PlayerBase::GetUp);

    Ball& ball = *Ball::Current();
    // Looked up afresh, since the ball may have changed hands or run free during the slide. The
    // distance is also measured now, so a holder who has moved away escapes.
    PlayerBase* holder = ball.HolderPlayer();
    if (!holder || holder->m_isGKUntouchable || holder->GameTeam == GameTeam ||
        Distance(holder->Position(), Position()) >= TACKLING_DISTANCE)
        return;

    if (!WinsTackleAgainst(*holder)) {
        holder->DodgeTackle();
        CurrentAct = Acts::TacklingFailed;
        return;
    }

    EventManager::Trigger(PlayerWinTheBallEvent(this));
    EventManager::Trigger(PlayerLossTheBallEvent(holder));
    EventManager::Trigger(PlayerTackledEvent(holder));
    // His physics goes off and his kick is dropped before the ball is let go.
    holder->FallToTackle();
    ball.Release();
}

bool PlayerBase::WinsTackleAgainst(const PlayerBase& holder) const {
    const float keeping = RollFromHalf(static_cast<float>(holder.MatchPlayer->ActualBallKeeping()));
    const auto tackling = static_cast<float>(MatchPlayer->ActualTackling());
    // Ball keeping 60 rolls from 30 to 60. Tackling 80 at a difficulty of 2 rolls from 40 to 80; a
    // higher difficulty lowers only the bottom of that range.
    return keeping < Random::Range(tackling / EngineSettings::Current()->Tackling_Difficulty, tackling);
}

void PlayerBase::DodgeTackle() {
    // The spin is for show and is left out when he is slow, has a kick armed or is spinning
    // already. The tackle has failed either way.
    if (MoveSpeed() > MIN_SPEED_TO_SPIN && m_ballHitAnimationEvent == BallHitAnimationEvent::None &&
        !PlayerController->IsAnimationABlocker(spinBlockers))
        PlayerController->Animator().SetTrigger(PlayerAnimatorVariable::Spin);
}

void PlayerBase::FallToTackle() {
    PlayerController->SetIsPhysicsEnabled(false);
    DropKick();
    PlayerController->Animator().SetTrigger(PlayerAnimatorVariable::Tackled);
    After(TACKLING_RECOVERY_TIME_FOR_TACKLED, &PlayerBase::GetUpStunned);
}

void PlayerBase::GetUp() {
    PlayerController->SetIsPhysicsEnabled(true);
}

void PlayerBase::GetUpStunned() {
    CurrentAct = Acts::Stunned;
    GetUp();
}

// The reference is tested when the moment comes, so a step for a player who is gone by then is
// dropped.
void PlayerBase::After(float seconds, void (PlayerBase::*step)()) {
    MatchManager::Current()->WaitForMoment(seconds, [player = Ref<PlayerBase>(this), step] {
        if (player)
            std::invoke(step, *player);
    });
}

} // namespace Velmora::MatchEngine::Players
