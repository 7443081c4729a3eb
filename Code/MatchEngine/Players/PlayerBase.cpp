/*
 * Builds and destroys a player's body, runs his share of the tick and works out where the tactics
 * want him. Behave moves the body first and then stores what depends on the new position and on
 * the sides: offside, goal, direction of play and progress. GetFieldPosition relies on that stored
 * direction and on the positioning mistake; both are zero until a tick has run.
 */
#include "Code/MatchEngine/Players/PlayerBase.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerControllerPrefab.h"
#include "Code/MatchEngine/Tactics/TeamTactics.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players {

namespace {
constexpr int FULL_SKILL = 100;
/// Where a player on the ball looks, in his own frame: far ahead and a little up.
constexpr float HEAD_UP_DISTANCE = 10;
constexpr float HEAD_UP_HEIGHT = 2;
} // namespace

// The initialisers read the member MatchPlayer, because the parameter matchPlayer has been moved
// from by then. The member is declared before m_isGK and is therefore ready when that is set.
PlayerBase::PlayerBase(MatchEngine::GameTeam* gameTeam, std::shared_ptr<MatchEngine::MatchPlayer> matchPlayer,
                       std::shared_ptr<Material> kitMaterial)
    : GameTeam(gameTeam), MatchPlayer(std::move(matchPlayer)),
      body(PlayerController::PlayerControllerPrefab::Current()->PlayerController.Instantiate()),
      m_isGK(MatchPlayer->Position == Velmora::Positions::GK) {
    PlayerController = body->Get<IPlayerController>();
    PlayerController->SetPlayer(MatchPlayer->Number, *this, std::move(kitMaterial));
    PlayerController->SetCollisionEnterEvent([this](const Collision& collision) { OnCollision(collision); });
    PlayerController->SetIsPhysicsEnabled(false);
}

PlayerBase::~PlayerBase() {
    Dispose();
}

void PlayerBase::Dispose() {
    Expire();
    // Dispose may be called by hand and again by the destructor; a body already on its way out is
    // left alone.
    if (!body || body->IsBeingDestroyed())
        return;
    // The body lasts until the end of the frame, and must not call back in the meantime.
    PlayerController->SetCollisionEnterEvent({});
    PlayerController->SetIsPhysicsEnabled(false);
    body->Destroy();
}

std::string_view PlayerBase::Name() const {
    return MatchPlayer->Player->Name;
}

void PlayerBase::SetCaughtInOffside(bool isCaught) {
    m_caughtInOffside = isCaught;
    PlayerController->SetOffside(isCaught);
}

void PlayerBase::ClearRestartState() {
    ClearTakerFlags();
    DropKick();
    PassingTarget = nullptr;
    PlayerController->Animator().SetBool(PlayerAnimatorVariable::ThrowInIdle, false);
}

void PlayerBase::InstantStop() {
    Stop(Infinity);
    PlayerController->Animator().SetFloat(PlayerAnimatorVariable::Horizontal, 0);
    PlayerController->Animator().SetFloat(PlayerAnimatorVariable::Vertical, 0);
}

void PlayerBase::FocusToBall(float deltaTime, const Ball& ball) {
    // With the ball at his own feet he keeps his heading.
    if (!m_isHoldingBall)
        LookTo(deltaTime, ball.Position() - Position());
}

void PlayerBase::Behave(const TickContext& tick) {
    ProcessMovement(tick.time, tick.deltaTime);
    DropOverdueKick(tick.time);

    // Judged after the move, so that it fits where he now stands.
    m_isInOffside = IsPositionOffside(Position(), *tick.targetGoalNet, tick.offsideLine).isOffside;
    // On the ball he keeps the mistake he last drew.
    if (!m_isHoldingBall)
        RandomizePositioningMistake(tick.time);

    const auto fieldLength = static_cast<float>(tick.fieldEndX);
    m_targetGoalNet = tick.targetGoalNet->Position();
    m_toGoalXDirection = tick.goalNet->Direction().x;
    // 30 m from his own end on a pitch of 120 m gives 0.25.
    m_playerFieldProgress = XPower(fieldLength, Position()) / fieldLength;
    // Last tick's act is wiped, so it does not linger when no behaviour sets a new one.
    CurrentAct = Acts::Nothing;
    m_isInputControlled = tick.isInputControlled;

    PlayerController->Up(tick.deltaTime, tick.matchStatus, *tick.ball);
    UpdateHeadLook(tick);
}

void PlayerBase::UpdateHeadLook(const TickContext& tick) {
    Vector3 target = tick.ball->Position();
    if (m_isHoldingBall)
        target = Position() + PlayerController->Forward() * HEAD_UP_DISTANCE + Axis::Up * HEAD_UP_HEIGHT;
    // A rival goes before both the ball and the look ahead: the chaser while his side attacks,
    // otherwise the man he marks.
    if (const PlayerBase* rival = tick.teamBehaviour == TeamBehaviour::Attacking ? chaserTarget : MarkingTarget)
        target = rival->Position();

    PlayerController->SetHeadLook(tick.deltaTime, target, 1);
    // The glance lasts one tick unless the chaser is set again.
    chaserTarget = nullptr;
}

void PlayerBase::RandomizePositioningMistake(float time) {
    if (nextPositionMistakeCalculation > time)
        return;
    const EngineSettings& settings = *EngineSettings::Current();
    nextPositionMistakeCalculation = time + settings.PositioningMistakeUpdateInPerSeconds;

    // A better player draws from a narrower range: at skill 60 the spread is at most 41, at 100 it
    // is 1. The added 1 keeps it from reaching 0.
    const int spread = FULL_SKILL + 1 - Random::Range(MatchPlayer->ActualPositioning(), FULL_SKILL);
    const int x = Random::Range(-spread, spread);
    const int z = Random::Range(-spread, spread);
    m_positioningMistake = Vector3(x, 0, z) * settings.PositioningMistakeModifier;
}

Vector3 PlayerBase::GetFieldPosition(bool /*teammateHasTheBall*/, TeamBehaviour teamBehaviour, int fieldEndX,
                                     int fieldEndY, Vector3 ballPosition, const PlayerBase* markingTarget,
                                     float offsideLine, const GoalNet& goalNet, const GoalNet& targetGoalNet) const {
    const MatchTeam& team = *GameTeam->Team;
    Vector3 slot = team.TeamTactics->GetFieldPosition(MatchPlayer->Position, team.TacticPresetType, teamBehaviour,
                                                      GameTeam->BallProgress(), fieldEndX, fieldEndY, ballPosition,
                                                      markingTarget, goalNet);

    // The test looks a metre ahead of the slot, so that he also keeps a metre short of the line.
    // Attacking a goal at x 100 with the line at 80, a slot at 79.5 is tested as 80.5, found
    // offside and set to 79; a slot at 79 is tested as 80 and stays.
    if (const auto [isOffside, onsideX] = IsPositionOffside(slot + GoalDirection(), targetGoalNet, offsideLine);
        isOffside)
        slot.x = onsideX;

    // The mistake is added after the onside correction, so it can carry him over the line. The
    // clamp comes last and keeps him on the pitch.
    slot += m_positioningMistake;
    return {Clamp(slot.x, 0, static_cast<float>(fieldEndX)), slot.y, Clamp(slot.z, 0, static_cast<float>(fieldEndY))};
}

PlayerBase::OffsideVerdict PlayerBase::IsPositionOffside(Vector3 position, const GoalNet& targetGoalNet,
                                                         float offsideLine) {
    // Comparing distances to the goal serves both directions of play. Level with the line counts
    // as onside.
    const float goalX = targetGoalNet.Position().x;
    return {std::abs(position.x - goalX) < std::abs(offsideLine - goalX), offsideLine + targetGoalNet.Direction().x};
}

} // namespace Velmora::MatchEngine::Players
