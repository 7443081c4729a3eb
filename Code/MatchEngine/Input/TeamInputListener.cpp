/*
 * Keeps the user in charge of a suitable player and moves him by the stick. Each Update settles
 * who is active, turns the stick into a direction on the pitch, steers by it and then places the
 * arrow; the order matters, as each step uses what the one before has set. The choice of player
 * follows the ball: its own outfield holder first, else someone chasing it or pressing the
 * opponent who has it. The button handlers run apart from this and share the stick and the active
 * player with it.
 */
#include "Code/MatchEngine/Input/TeamInputListener.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/Input/InputPointer.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/Behaviours/BallChasingWithoutCondition.h"
#include "Code/MatchEngine/Players/Behaviours/TryToTackleBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/IInputBehaviour.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Screen.h"
#include "Platform/Rendering/Camera.h"

namespace Velmora::MatchEngine::Input {

using namespace Players::Behaviours;
using Players::InputBehaviours::IInputBehaviour;

namespace {

// How far the stick must be pushed.
constexpr float StickToAim = 0.2F;
constexpr float StickToRun = 0.5F;
constexpr float StickToSprint = 0.75F;

constexpr float SteeringLead = 2; ///< He heads for a point this many metres along the stick.
constexpr float RunOff = 2;       ///< Metres beyond the lines; any farther and he would run through the boards.
constexpr float ArrowMargin = 50; ///< px
constexpr float ArrowPointingDown = -90;

// A push of 0.4 gives Relax, 0.6 Normal and 0.75 BestHeCanDo. Steer stops him below MOVE_DEADZONE,
// so Relax in effect begins at 0.3.
MovementType PaceFor(float push) {
    return push < StickToRun      ? MovementType::Relax
           : push < StickToSprint ? MovementType::Normal
                                  : MovementType::BestHeCanDo;
}

// The pitch runs from 0 along x and z, its y size lying along z. On a 105 by 68 pitch, (-5, 0, 71)
// becomes (-2, 0, 70).
Vector3 WithinRunOff(Vector3 point) {
    const Vector2 pitch = MatchManager::Current()->SizeOfField();
    return {Clamp(point.x, -RunOff, pitch.x + RunOff), point.y, Clamp(point.z, -RunOff, pitch.y + RunOff)};
}

/// The first with the lowest rank, or null.
PlayerBase* Lowest(const PlayerList& players, auto rank) {
    const auto lowest = std::ranges::min_element(players, {}, rank);
    return lowest == players.end() ? nullptr : *lowest;
}

// Filters its own copy, so the caller's list stays whole for a later fallback.
template <class Behaviour>
PlayerList ThoseBusyWith(PlayerList players) {
    players.EraseIf([](const PlayerBase* player) { return !player->ActiveBehaviourAs<Behaviour>(); });
    return players;
}

// The filter guarantees that the cast in the rank succeeds. Null when nobody is trying to tackle.
PlayerBase* ChoosePresser(const PlayerList& candidates) {
    return Lowest(ThoseBusyWith<TryToTackleBehaviour>(candidates), [](const PlayerBase* player) {
        return player->ActiveBehaviourAs<TryToTackleBehaviour>()->MovementType();
    });
}

PlayerBase* ChooseChaser(const PlayerList& candidates) {
    const auto lastJudged = [](const PlayerBase* player) {
        return player->ActiveBehaviourAs<BallChasingBehaviour>()->ChasingDistance();
    };
    // A player chasing without condition comes first, whatever the others' distances. He is ranked
    // by the distance his behaviour already holds.
    if (PlayerBase* receiver = Lowest(ThoseBusyWith<BallChasingWithoutCondition>(candidates), lastJudged))
        return receiver;

    // Failing any chaser, all candidates are compared. The distance is worked out afresh, since
    // such players have no chasing behaviour to ask.
    const PlayerList chasers = ThoseBusyWith<BallChasingBehaviour>(candidates);
    return Lowest(chasers.empty() ? candidates : chasers,
                  [](const PlayerBase* player) { return BallChasingBehaviour::BallChasingDistance(*player); });
}

/// Where whole steps from `start` first leave the box. It is `start` when that is outside, or when they lead nowhere.
Vector2 FirstStepOutside(const Rect& box, Vector2 start, Vector2 step) {
    // In a box from (50, 50) to (1870, 1030), steps of (0.6, 0.8) from (960, 540) reach the right
    // side after 1516.7 and the top after 612.5. The smaller counts, so 613 steps are taken, to
    // about (1327.8, 1030.4).
    float stepsInside = Infinity;
    for (const int axis : {0, 1})
        if (step[axis] != 0)
            stepsInside =
                std::min(stepsInside, ((step[axis] > 0 ? box.max : box.min)[axis] - start[axis]) / step[axis]);
    if (!box.Contains(start) || !std::isfinite(stepsInside))
        return start;
    return start + step * (std::floor(stepsInside) + 1);
}

} // namespace

TeamInputListener::TeamInputListener(int playerIndex, GameTeam& gameTeam)
    : InputListener("MatchEngine", playerIndex), gameTeam(gameTeam),
      inputPointer(Instantiate(InputPointer::ResourcePath)->Get<InputPointer>()) {
    RegisterActions();
    Log::Info("Team Input Listener Created.");
}

TeamInputListener::~TeamInputListener() {
    // The arrow may have been destroyed before the listener.
    if (inputPointer)
        inputPointer->Object().Destroy();
}

void TeamInputListener::SetActivePlayer(PlayerBase* player) {
    Log::Info("Assigned active player: {}", player ? player->Name() : "");
    // The match keeps its own record of the active player, so changes must come through here for
    // the two to agree.
    if (MatchManager* match = MatchManager::Current())
        match->activePlayer = player;
    m_ActivePlayer = player;
}

void TeamInputListener::Update(float deltaTime) {
    if (!m_ActivePlayer) {
        Log::Info("[TeamInputListener] Input listener doesnt have a player. Looking for a player to control.");
        AssignPlayer();
    }
    // Checked on every update, so control passes to a team-mate as soon as he has the ball,
    // without a button.
    if (PlayerBase* holder = Ball::Current()->HolderPlayer(); holder != m_ActivePlayer && IsOwnOutfielder(holder))
        SetActivePlayer(holder);
    // AssignPlayer can fail to find anyone, and the steps below dereference the player.
    if (!m_ActivePlayer)
        return;

    UpdateDirection();
    Steer(deltaTime);
    PlaceArrow();
}

void TeamInputListener::AssignPlayer() {
    PlayerBase* holder = Ball::Current()->HolderPlayer();
    // The user cannot switch away from the man on the ball.
    if (holder && holder == m_ActivePlayer)
        return;
    if (IsOwnOutfielder(holder))
        return SetActivePlayer(holder);

    PlayerList candidates(gameTeam.GamePlayers);
    // Leaving out the current player makes a press of the button move on to somebody else.
    candidates.EraseIf([this](const PlayerBase* player) { return player->IsGK() || player == m_ActivePlayer; });
    // A loose ball, or one held by the side's own goalkeeper, calls for a chaser. When an opponent
    // has it and nobody is pressing, the current player stays.
    if (!holder || holder->GameTeam == &gameTeam)
        SetActivePlayer(ChooseChaser(candidates));
    else if (PlayerBase* presser = ChoosePresser(candidates))
        SetActivePlayer(presser);
}

bool TeamInputListener::IsControllable() const {
    return m_ActivePlayer && m_ActivePlayer->IsPhysicsEnabled();
}

bool TeamInputListener::IsOwnOutfielder(const PlayerBase* player) const {
    return player && player->GameTeam == &gameTeam && !player->IsGK();
}

void TeamInputListener::UpdateDirection() {
    const float cameraYaw = EulerAngles(CameraSystem::Current()->Object().Rotation()).y;
    // Turned by the camera's yaw, so that pushing the stick up means away from the camera.
    direction = IsControllable() ? Yaw(cameraYaw) * Vector3(stick.x, 0, stick.y) : Vector3{};

    // A push of 0.25 therefore aims without moving him, as it is still under MOVE_DEADZONE.
    if (Length(direction) > StickToAim)
        m_lastValidDirection = direction;
    // Until the stick has first been pushed, his own facing stands in.
    if (Length(m_lastValidDirection) < StickToAim)
        m_lastValidDirection = m_ActivePlayer->Rotation() * Axis::Forward;

    // Given to all his input behaviours, not just the active one, so that a button pressed before
    // the next update finds an aim ready.
    for (const auto& behaviour : m_ActivePlayer->Behaviours())
        if (auto* input = dynamic_cast<IInputBehaviour*>(behaviour.get()))
            input->SetInputDirection(m_lastValidDirection);
}

void TeamInputListener::Steer(float deltaTime) {
    PlayerBase& player = *m_ActivePlayer;
    // A kick turns him itself. Were the stick to pull too, a thrower would never come to face his man.
    if (player.ActiveBehaviourAs<IInputBehaviour>())
        return;

    // He has the ball while play is stopped, so the stick also turns him to face where he will
    // send it.
    const bool takesRestart =
        player.IsHoldingBall() && !HasFlag(MatchManager::Current()->MatchFlags, MatchStatus::Playing);
    if (takesRestart && player.IsPhysicsEnabled())
        player.LookTo(deltaTime, direction);

    // The direction is normalised for the target, so the push sets only his pace and not how far
    // ahead he heads.
    if (const float push = Length(direction); push < MOVE_DEADZONE)
        player.Stop(deltaTime);
    else
        player.MoveTo(deltaTime, WithinRunOff(player.Position() + Normalized(direction) * SteeringLead), true,
                      PaceFor(push));
}

void TeamInputListener::PlaceArrow() const {
    const Camera* camera = Camera::Main();
    if (!camera || !inputPointer)
        return;
    const ArrowPose pose =
        GetArrowIndicatorPositionAndAngle(camera->WorldToScreenPoint(m_ActivePlayer->Position() + inputWorldOffset));
    inputPointer->Place(pose.position, pose.rotation);
}

TeamInputListener::ArrowPose TeamInputListener::GetArrowIndicatorPositionAndAngle(Vector3 screenPoint) {
    // On a 1920 by 1080 screen this spans (50, 50) to (1870, 1030).
    const Rect inView{Vector2{ArrowMargin}, Screen::Size() - ArrowMargin};
    if (inView.Contains(screenPoint))
        return {screenPoint, AngleAxis(ArrowPointingDown, Axis::Forward)};

    // Out of view, the arrow goes on the line from the ball to the player. With the ball in view,
    // it sits where that line leaves the box.
    const Vector3 ball = Camera::Main()->WorldToScreenPoint(Ball::Current()->Position());
    const Vector2 step = Normalized(screenPoint - ball);
    // The step is one pixel long, so the arrow ends up within a pixel of the margin. The angle is
    // measured from +x, the way the arrow's art points: a step of (0, 1) gives 90.
    return {FirstStepOutside(inView, ball, step),
            AngleAxis(std::atan2(step.y, step.x) * RadiansToDegrees, Axis::Forward)};
}

} // namespace Velmora::MatchEngine::Input
