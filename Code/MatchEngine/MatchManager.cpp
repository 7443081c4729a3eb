/*
 * Runs a match once it is set up. Physics steps feed the statistics, while each late frame goes
 * through the half-time walk-off, the scenes, the offside lines and the clock before the sides and
 * the officials act, and an early stage can end the frame. MatchFlags and brenicBlock decide how
 * far a frame gets. finishFirstTime sets the block for the break and advanceHalfIndex lifts it;
 * AdvanceClock leads to the final whistle.
 */
#include "Code/MatchEngine/MatchManager.h"

#include "Code/Animation/AnimationActions/TimerAction.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/MatchScenes/MatchSceneManager.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/MatchEngine/Players/PlayerSearch.h"
#include "Code/MatchEngine/Players/Referee/AbstractReferee.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Platform/Core/Time.h"

namespace Velmora::MatchEngine {

namespace {

constexpr float FullTimeMinutes = 90;
/// The final whistle waits for the ball to be more than the length over this from either end.
constexpr float FinalWhistleBandDivisor = 2.25F;
// The pitch begins at z = 0, so this lies 50 metres outside the near touchline.
constexpr float TunnelZ = -50;
/// In whole numbers, which leaves no delay for any skill that a player can have.
constexpr int ReactionPointsPerSecond = 1000;

// Clears only the animator's two movement values; the person's position and speed are not touched
// here.
void StandStill(PlayerBase& person) {
    PlayerAnimator& animator = person.PlayerController->Animator();
    animator.SetFloat(PlayerAnimatorVariable::Horizontal, 0);
    animator.SetFloat(PlayerAnimatorVariable::Vertical, 0);
}

} // namespace

void MatchManager::OnPhysicsStep() {
    if (!HasFlag(MatchFlags, MatchStatus::Playing))
        return;
    if (Statistics())
        Statistics()->Update();
    else
        Log::Error("Statistics is null");
}

void MatchManager::OnLateFrame() {
    if (brenicBlock == BRENIC_BLOCK::HALF_TIME)
        WalkOffAtHalfTime();
    // While the block stands, the walk-off is all that happens in a frame: scenes, clock, sides
    // and officials wait.
    if (brenicBlock != BRENIC_BLOCK::NONE)
        return;
    if (matchSceneManager && matchSceneManager->UpdateScenes() == MatchScenes::ESceneResult::BlockLogic)
        return;
    if (HasFlag(MatchFlags, MatchStatus::NotPlaying))
        return;

    // Under Freeze the lines and the clock keep their last values, but the sides and the officials
    // still tick.
    if (!HasFlag(MatchFlags, MatchStatus::Freeze)) {
        UpdateOffsideLine(*GameTeam1);
        UpdateOffsideLine(*GameTeam2);
        // The clock asks for exactly Playing, so a further flag beside it stops time, whereas the
        // statistics only need the Playing flag to be present. On the frame of the final whistle
        // nobody ticks any more.
        if (MatchFlags == MatchStatus::Playing && !AdvanceClock())
            return;
    }

    TickTeams();
    TickReferees();
}

/// Each assistant keeps to his half all match long, so after the change of ends he follows the other side's line.
void MatchManager::TickReferees() {
    const float leftLine = OffsideLineOf(LeftEndTeam()).Position().x;
    const float rightLine = OffsideLineOf(OpponentOf(LeftEndTeam())).Position().x;
    for (const auto& referee : referees)
        referee->RefereeBehave(fieldEndX, fieldEndY, MatchFlags, Time::Delta(), rightLine, leftLine, *ball);
}

/// Both sides read their situation before either of them acts.
void MatchManager::TickTeams() {
    const TickContext tick1 = TickFor(*GameTeam1);
    const TickContext tick2 = TickFor(*GameTeam2);
    const float density1 = DensityOf(*GameTeam1);
    const float density2 = DensityOf(*GameTeam2);
    densityPoint1->SetPosition({density1, 0, CentreSpot().z});
    densityPoint2->SetPosition({density2, 0, CentreSpot().z});

    GameTeam1->Behave(tick1, density1);
    GameTeam2->Behave(tick2, density2);
}

// Everything is seen from the given side: offsideLine is the line that the opponents hold,
// ourOffsideLine its own, and targetGoalNet the goal it attacks.
TickContext MatchManager::TickFor(const GameTeam& team) const {
    const GameTeam& opponent = OpponentOf(team);
    return {
        .time = Time::Now(),
        .deltaTime = Time::Delta(),
        .fieldEndX = fieldEndX,
        .fieldEndY = fieldEndY,
        .matchStatus = MatchFlags,
        .teamBehaviour = GetTeamEvent(team),
        .offsideLine = OffsideLineOf(opponent).Position().x,
        .ourOffsideLine = OffsideLineOf(team).Position().x,
        .ball = ball,
        .goalNet = &GoalOf(team),
        .targetGoalNet = &GoalOf(opponent),
        .teammates = team.GamePlayers,
        .opponents = opponent.GamePlayers,
    };
}

/// Of the second-last defender, the ball and the halfway line, the one nearest the side's own goal.
void MatchManager::UpdateOffsideLine(const GameTeam& team) {
    // The line needs a second-last defender, so with fewer than two players the marker stays where
    // it was.
    if (team.GamePlayers.size() < 2)
        return;

    const float goalX = GoalOf(team).Position().x;
    const auto depth = [goalX](float x) { return std::abs(x - goalX); };
    FixedVector<float, Players::PLAYERS_PER_SIDE> defenders;
    for (const PlayerBase* player : team.GamePlayers)
        defenders.push_back(player->Position().x);
    SortBy(defenders, depth);
    // The keeper counts as a defender, so index 1 is the second-last man. With the goal at x = 0,
    // halfway at 50, players at 5, 20 and 30 and the ball at 40, the line is 20; with the ball at
    // 12 it is 12; with the second man at 60 it is 50. Measuring by depth makes the same code work
    // for the other end.
    const float line = std::ranges::min({defenders[1], ball->Position().x, CentreSpot().x}, {}, depth);

    SceneObject& marker = OffsideLineOf(team);
    // A player or ball behind the goal line would otherwise pull the marker off the pitch.
    marker.SetPosition({Clamp(line, 0, fieldEndX), marker.Position().y, marker.Position().z});
}

float MatchManager::DensityOf(const GameTeam& team) const {
    float sum = 0;
    for (const PlayerBase* player : team.GamePlayers)
        if (!player->IsGK())
            sum += player->Position().x;
    return Lerp(sum / team.GamePlayers.size(), ball->Position().x, 0.5F);
}

void MatchManager::SetMinutes(float value) {
    m_minutes = value;
    EventManager::Trigger(GameTimeEvent(value));
}

bool MatchManager::AdvanceClock() {
    if (m_minutes < FullTimeMinutes) {
        // At a matchSpeed of 0.5 a frame of 0.02 seconds adds 0.01 minutes, so 90 minutes take 180
        // scaled seconds. The cap stops the clock at exactly 90, and the whistle can come on the
        // next frame at the earliest.
        SetMinutes(std::min(FullTimeMinutes, m_minutes + Time::Delta() * matchSpeed));
        return true;
    }

    const float margin = fieldEndX / FinalWhistleBandDivisor;
    const float ballX = ball->Position().x;
    // On a pitch 90 metres long the margin is 90 / 2.25 = 40, so the whistle needs the ball
    // strictly between 40 and 50; until then play goes on with the clock at 90.
    if (ballX <= margin || ballX >= fieldEndX - margin)
        return true;
    BlowFinalWhistle();
    return false;
}

void MatchManager::BlowFinalWhistle() {
    SetMinutes(0);
    Log::Info("[MatchManager] FinalWhistle");
    EventManager::Trigger(RefereeLastWhistleEvent{});
    EventManager::Trigger(FinalWhistleEvent(GameTeam1->Team->Team, GameTeam2->Team->Team));
    // While this status stands AdvanceClock is not reached, so the whistle is not blown again,
    // even though the minutes are back at 0.
    MatchFlags = MatchStatus::Special;
    // A kick or a tackle that is under way would start play again, or end in a free kick.
    ClearRestartState();
    ball->Release();

    for (PlayerBase* player : AllPlayers())
        StandStill(*player);
    for (const auto& referee : referees)
        StandStill(*referee);
    CameraSystem::Current()->SetTarget(nullptr);
    gameFinalized = true;
}

void MatchManager::finishFirstTime() {
    brenicBlock = BRENIC_BLOCK::HALF_TIME;
    // A kick-off or set piece may still be counting down, and its late steps would start play
    // again during the break.
    InterruptRestart();
    ClearRestartState();
}

void MatchManager::WalkOffAtHalfTime() {
    ball->Release();
    for (PlayerBase* player : AllPlayers())
        WalkOff(*player);
    for (const auto& referee : referees)
        WalkOff(*referee);
}

void MatchManager::WalkOff(PlayerBase& person) const {
    // The officials have their physics switched off at each kick-off line-up, so it is switched on
    // here for the walk.
    person.PlayerController->SetIsPhysicsEnabled(true);
    if (!person.MoveTo(Time::Delta(), {CentreSpot().x, 0, TunnelZ}, true, MovementType::Relax))
        person.ProcessMovement(Time::Now(), Time::Delta());
}

void MatchManager::advanceHalfIndex() {
    // Raised before the line-up, which takes from it the side that kicks off and whether the goals
    // are exchanged.
    ++halfIndex;
    MatchFlags = MatchStatus::Freeze;
    matchSceneManager->Interrupt();
    SetGoalColliders(false);
    // The ball has to be in place before the line-up, because the referee is turned towards it
    // there.
    PlaceBall(CentreSpot());
    PrePositionTeamsForKickOff(true, nullptr);
    // Lifted last, so that the tick resumes only when everybody has been placed.
    brenicBlock = BRENIC_BLOCK::NONE;
}

TeamBehaviour MatchManager::GetTeamEvent(const GameTeam& team) {
    const Ball& ball = *Current()->ball;
    const PlayerBase* holder = ball.HolderPlayer();
    // Tested before ownership, so that a keeper who may not be challenged puts both sides into
    // waiting instead of attack and defence.
    if (holder && holder->IsGK() && holder->IsGKUntouchable())
        return holder->GameTeam == &team ? TeamBehaviour::WaitingForTeamGK : TeamBehaviour::WaitingForOpponentGK;

    const PlayerBase* owner = ball.Owner();
    if (!owner)
        return TeamBehaviour::BallChasing;
    return owner->GameTeam == &team ? TeamBehaviour::Attacking : TeamBehaviour::Defending;
}

bool MatchManager::CanIMove(TeamBehaviour teamBehaviour) {
    return HasFlag(Current()->MatchFlags, MatchStatus::Playing) && teamBehaviour != TeamBehaviour::TeamThrowIn &&
           teamBehaviour != TeamBehaviour::OpponentThrowIn;
}

PlayerBase* MatchManager::GoalScorer(int scorerTeamId) const {
    // The owner is preferred to the last player to touch the ball. If neither belongs to the
    // scoring side, as with an own goal, the goal goes to that side's player nearest the ball.
    for (PlayerBase* candidate : {ball->Owner(), ball->LastTouchedPlayer()})
        if (candidate && candidate->GameTeam->TeamId == scorerTeamId)
            return candidate;

    const GameTeam* team = GameTeam1->TeamId == scorerTeamId ? GameTeam1 : GameTeam2;
    return NearestPlayer(team->GamePlayers, ball->Position());
}

bool MatchManager::IsInGoalSpot(Vector3 position, int teamId) const {
    return (teamId == 0 ? goal1SpotCollider : goal2SpotCollider).Contains(position);
}

void MatchManager::SetGoalColliders(bool isOn) {
    goalNet1->GoalColliders->SetActive(isOn);
    goalNet2->GoalColliders->SetActive(isOn);
}

void MatchManager::SetOutColliders(bool isOn) {
    goalNet1->OutColliders->SetActive(isOn);
    goalNet2->OutColliders->SetActive(isOn);
}

void MatchManager::ResetBehaviours() {
    for (PlayerBase* player : AllPlayers())
        player->NextBehaviour = 0;
}

void MatchManager::DelayBehaviourSelectionByReactionSkill() {
    for (PlayerBase* player : AllPlayers()) {
        // A reaction of 85 gives 85 / 1000 = 0, so the next choice is due now; only 1000 would
        // bring a full second.
        const int wholeSeconds = player->MatchPlayer->ActualReaction() / ReactionPointsPerSecond;
        player->NextBehaviour = Time::Now() + wholeSeconds;
    }
}

void MatchManager::WaitForMoment(float seconds, Action onCompleted) {
    TimerAction(seconds).GetQuery().Start(*this, std::move(onCompleted));
}

} // namespace Velmora::MatchEngine
