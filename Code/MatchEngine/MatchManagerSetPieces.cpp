/*
 * Turns a ball out of play or a foul into a restart. The out handlers choose the awarded side from
 * the last touch, then Foul or Corner freezes the match through StopPlayFor, which queues the
 * setup after a pause. The setup starts the fade, places the ball, clears old restart marks,
 * arranges both teams and gives the ball to a taker; CutAndResume later lets play go on. The
 * delayed steps are tied to restartNumber through RestartStep, so a newer stoppage silently
 * cancels those still waiting.
 */
#include "Code/CameraTransition/CameraTransition.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/FieldPositions/Positioning.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/MatchEngine/Players/PlayerSearch.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"

namespace Velmora::MatchEngine {

namespace {

/// Real seconds from a stoppage to the cut, and from the end of the cut to the restart.
constexpr float RestartPause = 1;
// Distances kept from the field's edges. The taker's is smaller, because he has to stand almost on
// the line.
constexpr float PlayerMargin = 2;
constexpr float TakerMargin = 0.25F;

// The field's second dimension runs along z, so field.y limits point.z, and the height is
// flattened to 0. With a margin of 2, a z of -1 becomes 2.
Vector3 KeepInside(Vector3 point, Vector2 field, float margin) {
    return {Clamp(point.x, margin, field.x - margin), 0, Clamp(point.z, margin, field.y - margin)};
}

TeamBehaviour PlacementBehaviour(FoulType type, bool hasTheBall) {
    switch (type) {
    case FoulType::GoalKick: return hasTheBall ? TeamBehaviour::WaitingForTeamGK : TeamBehaviour::WaitingForOpponentGK;
    case FoulType::ThrowIn: return hasTheBall ? TeamBehaviour::TeamThrowIn : TeamBehaviour::OpponentThrowIn;
    default: return TeamBehaviour::Defending;
    }
}

// Works on a copy of the list, so the team keeps its goalkeeper. At least one outfield player must
// remain, since the result is dereferenced; on a tie the first in the list wins.
PlayerBase& BestCrosser(const GameTeam& team) {
    PlayerList outfield(team.GamePlayers);
    outfield.EraseIf(std::mem_fn(&PlayerBase::IsGK));
    return *std::ranges::max(outfield, {}, [](const PlayerBase* player) { return player->MatchPlayer->GetLongBall(); });
}

// The focus must wait for the switch to finish, hence a coroutine. SetUpCorner starts it without
// awaiting it.
Task<> CutToCornerCamera() {
    co_await CameraSystem::Current()->SwitchCamera("Corner").For(MatchManager::Current().Get());
    CameraSystem::Current()->FocusToBall();
}

} // namespace

// Raising the number makes the steps already handed out by RestartStep do nothing when their time
// comes. What those steps would have undone, the colliders and the corner camera, is therefore
// undone here.
void MatchManager::InterruptRestart() {
    ++restartNumber;
    SetOutColliders(false);
    LeaveCornerCamera();
}

// The number is captured now and compared when the step runs: a step made under restart 7 is
// skipped once InterruptRestart has moved on to 8. The match reference is tested first, because
// the match may be gone by then.
MatchManager::Action MatchManager::RestartStep(Action action) {
    return [match = Ref<MatchManager>(this), restart = restartNumber, action = std::move(action)] {
        if (match && match->restartNumber == restart)
            action();
    };
}

// Has to run before a taker is chosen, or it would wipe the holder flag just given to him.
void MatchManager::ClearRestartState() {
    isThrowIn = false;
    for (PlayerBase* player : AllPlayers()) {
        player->ClearRestartState();
        player->ResetBehaviours();
    }
}

void MatchManager::PlaceBall(Vector3 spot) {
    // Released first, or the reset would remember whoever held it.
    ball->Release();
    ball->ResetBall(spot);
}

/// During the half-time walk-off nothing is set up: the kick-off comes next.
void MatchManager::StopPlayFor(Action setUp) {
    // Comes before RestartStep below; the other way round, the new setup would carry the old
    // number and cancel itself.
    InterruptRestart();
    // An assignment, not an added flag: whatever status was set before is dropped.
    MatchFlags = MatchStatus::Freeze;
    ResetOffsides();
    if (brenicBlock == BRENIC_BLOCK::NONE)
        WaitForMoment(RestartPause, RestartStep(std::move(setUp)));
}

/// Hides the jump of the players behind a fade, and lets the taker play once the picture has settled.
void MatchManager::CutAndResume() {
    // Stamped now, together with the fade's callback, so both belong to the current restart. It
    // needs its own check because a new stoppage can also fall in the pause after the fade.
    const Action resume = RestartStep([this] {
        MatchFlags = MatchStatus::WaitingForKickOff;
        LeaveCornerCamera();
    });
    CameraTransition::Current()->StartTransition(RestartStep([this, resume] { WaitForMoment(RestartPause, resume); }));
}

void MatchManager::Foul(FoulType type, Vector3 position, GameTeam& awardedTeam, Positions excluded,
                        Action onCameraTransition) {
    Log::Info("[Foul] {}", type);
    // Gathered by value, since the setup runs after this call has returned and its arguments are
    // gone.
    const SetPiece setPiece{type, position, &awardedTeam, excluded};
    StopPlayFor([this, setPiece, onCameraTransition] { SetUpSetPiece(setPiece, onCameraTransition); });
    // After StopPlayFor, because InterruptRestart inside it switches these colliders off. They
    // stay on until SetUpSetPiece.
    if (type == FoulType::GoalKick)
        SetOutColliders(true);
    EventManager::Trigger(RefereeShortWhistleEvent{});
    OnSetPieceAwarded.Invoke(type, awardedTeam);
}

// The order matters: the old marks go before the new taker gets his, and the taker is moved after
// his own team, so that his spot replaces the slot PlaceTeam gave him.
void MatchManager::SetUpSetPiece(const SetPiece& setPiece, const Action& onCameraTransition) {
    CutAndResume();
    if (onCameraTransition)
        onCameraTransition();
    SetOutColliders(false);
    PlaceBall(setPiece.position);
    ClearRestartState();

    PlaceTeam(setPiece, *setPiece.awardedTeam);
    PlaceTaker(setPiece);
    PlaceTeam(setPiece, OpponentOf(*setPiece.awardedTeam));
    Statistics()->ResetPositions();
}

void MatchManager::PlaceTeam(const SetPiece& setPiece, GameTeam& team) {
    const TeamBehaviour behaviour = PlacementBehaviour(setPiece.type, &team == setPiece.awardedTeam);
    Log::Info("Reorder team with behaviour: {}", behaviour);

    const GameTeam& opponent = OpponentOf(team);
    for (PlayerBase* player : team.GamePlayers) {
        const Vector3 slot =
            player->GetFieldPosition(ball->HolderTeam() == &team, behaviour, fieldEndX, fieldEndY, setPiece.position,
                                     nullptr, OffsideLineOf(opponent).Position().x, GoalOf(team), GoalOf(opponent));
        // The slot may lie on or beyond a line, so it is pulled in before the player jumps there.
        player->PlayerController->SetInstantPosition(KeepInside(slot, SizeOfField(), PlayerMargin));
        GameTeam::lookToBall(setPiece.position, *player);
        player->InstantStop();
    }
}

void MatchManager::PlaceTaker(const SetPiece& setPiece) {
    // The awarded team needs at least one player outside the excluded positions, as the result is
    // dereferenced. Throw-ins exclude the goalkeeper.
    PlayerBase& taker =
        *NearestPlayer(setPiece.awardedTeam->GamePlayers, setPiece.position, [&](const PlayerBase& player) {
            return !HasFlag(player.MatchPlayer->Position, setPiece.excluded);
        });
    const Vector3 target = GoalOf(OpponentOf(*setPiece.awardedTeam)).Position();
    Vector3 spot = KeepInside(setPiece.position, SizeOfField(), TakerMargin);

    if (setPiece.type == FoulType::GoalKick) {
        taker.IsGoalKickHolder = true;
        // One unit back from the spot, directly away from the opponents' goal, which leaves the
        // ball ahead of him. With the spot at x 6 and the goal straight ahead at x 105, he stands
        // at x 5.
        spot -= Normalized(target - spot);
    } else if (setPiece.type == FoulType::ThrowIn) {
        // Set again, because ClearRestartState has wiped the value that OnThrowIn gave it.
        isThrowIn = true;
        taker.IsThrowHolder = true;
        taker.PlayerController->Animator().SetBool(PlayerAnimatorVariable::ThrowInIdle, true);
    }
    taker.PlayerController->SetInstantPosition(spot);
    GameTeam::lookToBall(target, taker);
    ball->Hold(taker);
}

// The flag goes up at once, to cover the pause before the setup. Only z is clamped here, so a ball
// that left at z -0.4 is put at 0.
void MatchManager::OnThrowIn(const ThrowInEvent& event) {
    isThrowIn = true;
    const Vector3 position{event.Position.x, event.Position.y, Clamp(event.Position.z, 0, fieldEndY)};
    Foul(FoulType::ThrowIn, position, ThrowInTeam(position), Positions::GK);
}

/// A ball that nobody has touched goes to the side in whose half it left.
GameTeam& MatchManager::ThrowInTeam(Vector3 position) const {
    if (const PlayerBase* toucher = ball->LastTouchedPlayer())
        return OpponentOf(*toucher->GameTeam);
    // Half the field's length is the centre's x. With the centre at 52.5 and goalNet1 at 0, x 30
    // is in the home half; with goalNet1 at 105 the distance is 75 and it is not. The halfway line
    // itself counts as home.
    const bool isHomeHalf = std::abs(position.x - goalNet1->Position().x) <= CentreSpot().x;
    return isHomeHalf ? *GameTeam1 : *GameTeam2;
}

// Indices 0 and 1 are the left end, higher ones the right. The attackers are the opponents of the
// team that defends that end.
GameTeam& MatchManager::AttackingTeamAt(int outIndex) const {
    const bool isAtLeftEnd = outIndex < 2;
    return isAtLeftEnd ? OpponentOf(LeftEndTeam()) : LeftEndTeam();
}

// The defenders get a goal kick when an attacker touched the ball last or nobody did; otherwise
// the attackers get a corner.
void MatchManager::OnCorner(const OutEvent& event) {
    const PlayerBase* toucher = ball->LastTouchedPlayer();
    if (!toucher || toucher->GameTeam == &AttackingTeamAt(event.Part))
        GoalKick(event.Part);
    else
        Corner(event.Part);
}

void MatchManager::GoalKick(int outIndex) {
    EventManager::Trigger(ShootWentOutEvent(Length(ball->Velocity())));
    Foul(FoulType::GoalKick, goalKickSpots.at(outIndex)->Position(), OpponentOf(AttackingTeamAt(outIndex)),
         Positions::ParametersCount);
}

// Bypasses Foul, so the whistle comes from SetUpCorner, after the pause. As with a goal kick, the
// colliders go on only after StopPlayFor has cleared them.
void MatchManager::Corner(int outIndex) {
    EventManager::Trigger(CornerEvent(outIndex));
    Log::Info("{}", outIndex);
    StopPlayFor([this, outIndex] { SetUpCorner(outIndex); });
    SetOutColliders(true);
}

void MatchManager::SetUpCorner(int outIndex) {
    using namespace FieldPositions;

    EventManager::Trigger(RefereeShortWhistleEvent{});
    // Must be read before CutToCornerCamera changes it. A camera kept from an earlier corner was
    // already restored by StopPlayFor, so this is not the corner camera of that one.
    cameraBeforeCorner = CameraSystem::Current()->CurrentCameraType();
    CutAndResume();
    SetOutColliders(false);
    PlaceBall(cornerSpots.at(outIndex)->Position());
    ClearRestartState();

    const GameTeam& attackers = AttackingTeamAt(outIndex);
    // Chosen by long-ball skill, not by distance as for the other set pieces.
    PlayerBase& taker = BestCrosser(attackers);
    taker.IsCornerHolder = true;
    ball->Hold(taker);

    for (GameTeam* team : {GameTeam1, GameTeam2}) {
        if (team == &attackers)
            team->CornerPrePosition(&taker, *AttackerCornerPositioning::Current(), fieldEndX, fieldEndY, GoalOf(*team),
                                    *ball);
        else
            team->CornerPrePosition(nullptr, *DefenderCornerPositioning::Current(), fieldEndX, fieldEndY, GoalOf(*team),
                                    *ball);
    }
    Statistics()->ResetPositions();
    CutToCornerCamera();
}

// The exchange empties the stored name, so the camera is switched back once and further calls do
// nothing. That lets every restart call this, corner or not.
void MatchManager::LeaveCornerCamera() {
    if (const std::optional<std::string> camera = std::exchange(cameraBeforeCorner, std::nullopt))
        CameraSystem::Current()->SwitchCamera(*camera);
}

// Records who is offside at this moment; the marks last until ResetOffsides. A null exception
// spares nobody.
void MatchManager::AssignOffsides(const GameTeam& team, const PlayerBase* except) {
    for (PlayerBase* player : team.GamePlayers)
        if (player != except && player->IsInOffside())
            player->SetCaughtInOffside(true);
}

void MatchManager::ResetOffsides() {
    for (PlayerBase* player : AllPlayers())
        player->SetCaughtInOffside(false);
}

} // namespace Velmora::MatchEngine
