/*
 * Plays the active player through a gamepad: it reads the positions on the pitch and answers with
 * stick and button events. At each look Update chooses between winning the ball, attacking, taking
 * a restart and standing still. Passes and dribbles are judged by the room that opponents leave,
 * in metres. The times of the next look and the next switch, and whether the tackle button is
 * down, carry over from one look to the next.
 */
#include "Tools/MatchSim/BotUser.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"

namespace Velmora::Tools {

using namespace MatchEngine;

namespace {

constexpr Device Pad = Device::Gamepad();
constexpr Control PassButton = Control::ButtonSouth;
constexpr Control ThroughButton = Control::ButtonNorth;
constexpr Control ShootButton = Control::ButtonWest;
constexpr Control CrossOrTackleButton = Control::ButtonEast;
constexpr Control SwitchButton = Control::LeftShoulder;

// Real seconds.
constexpr float ReactionTime = 0.2F;
// Longer than the reaction time: after a kick he looks up again later than usual.
constexpr float KickPause = 0.3F;
constexpr float SwitchPause = 0.6F;

// Metres.
constexpr float ShootingRange = 17;
constexpr float HurriedShootingRange = 24;
constexpr float CrossingDepth = 9;
constexpr float CrossingWidth = 14;
constexpr float PressureRange = 5;
constexpr float DodgeRange = 8;
constexpr float ShortestPass = 5;
constexpr float LongestPass = 30;
constexpr float SafeLane = 2.5F; ///< No opponent this near its line will cut out a pass.
constexpr float AmpleRoom = 8;
constexpr float ThroughBallRun = 6;
constexpr float SwitchGain = 5;

constexpr float WidestShot = 55;     ///< Degrees off the length of the pitch.
constexpr float GroundWorth = 0.45F; ///< What a metre gained is worth, in metres of room.
constexpr float RiskWorth = 5;       ///< And what each metre costs that a lane is short of safe.
constexpr float AnticipationSeconds = 0.4F;

PlayerSpan OpponentsOf(const PlayerBase& player) {
    return MatchManager::Current()->OpponentOf(*player.GameTeam).GamePlayers;
}

/// From the nearest opponent who is on his feet to a stretch of ground.
float RoomAlong(const PlayerBase& player, Vector3 from, Vector3 to) {
    const Vector3 heading = Normalized(to - from);
    // Room is capped at this, so an opponent 20 metres off counts the same as one 8 metres off, or
    // none.
    float room = AmpleRoom;
    for (const PlayerBase* opponent : OpponentsOf(player)) {
        // The nearest point is kept between the two ends, so an opponent beyond an end is measured
        // from that end.
        const float along = Clamp(Dot(opponent->Position() - from, heading), 0, Distance(from, to));
        if (opponent->IsPhysicsEnabled())
            room = std::min(room, Distance(opponent->Position(), from + heading * along));
    }
    return room;
}

// A stretch of no length: the clamp leaves 0, and the result is the plain distance to the point.
float RoomAt(const PlayerBase& player, Vector3 point) {
    return RoomAlong(player, point, point);
}

float PassWorth(const PlayerBase& passer, const PlayerBase& mate) {
    const Vector3 way = mate.Position() - passer.Position();
    // Minus infinity ranks such a mate below all who can be passed to, and below both limits in
    // Attack.
    if (Length(way) < ShortestPass || Length(way) > LongestPass || mate.IsInOffside() || !mate.IsPhysicsEnabled())
        return -Infinity;
    // The lane starts 2.5 metres out, or a marker close beside or behind the passer would spoil
    // his passes in all directions.
    const float lane = RoomAlong(passer, passer.Position() + Normalized(way) * SafeLane, mate.Position());
    const float gain =
        Distance(passer.Position(), passer.TargetGoalNet()) - Distance(mate.Position(), passer.TargetGoalNet());
    return RoomAt(passer, mate.Position()) + gain * GroundWorth - std::max(SafeLane - lane, 0.0F) * RiskWorth;
}

/// The outfield team-mate who scores highest.
const PlayerBase& BestMate(const PlayerBase& player, auto score) {
    PlayerList mates(player.GameTeam->GamePlayers);
    mates.EraseIf([&](const PlayerBase* mate) { return mate == &player || mate->IsGK(); });
    // Needs at least one outfield mate, as an empty list has no maximum.
    return *std::ranges::max(mates, {}, [&](const PlayerBase* mate) { return score(*mate); });
}

const PlayerBase& NearestMateTo(const PlayerBase& player, Vector3 point) {
    return BestMate(player, [&](const PlayerBase& mate) { return -Distance(mate.Position(), point); });
}

// Somebody comes back even when nobody is fit for a pass, so Attack looks at the worth again
// before it kicks.
const PlayerBase& BestReceiver(const PlayerBase& passer) {
    return BestMate(passer, [&](const PlayerBase& mate) { return PassWorth(passer, mate); });
}

/// Toward goal, bent away from the opponents in the way.
Vector3 DribbleHeading(const PlayerBase& holder) {
    const Vector3 toGoal = Normalized(holder.TargetGoalNet() - holder.Position());
    Vector3 heading = toGoal;
    for (const PlayerBase* opponent : OpponentsOf(holder)) {
        const Vector3 away = holder.Position() - opponent->Position();
        // Only opponents ahead count, and only the sideways part of the way from them is added, so
        // dodging never turns him back. The push grows as they near: 0 at 8 metres, 0.5 at 4.
        if (Dot(away, toGoal) < 0 && opponent->IsPhysicsEnabled())
            heading += Normalized(away - toGoal * Dot(away, toGoal)) * InverseLerp(DodgeRange, 0, Length(away));
    }
    return heading;
}

/// Pushes the stick fully the way that looks like that direction on the screen; a zero direction lets it go.
void PushStick(Vector3 direction) {
    // The stick works relative to the picture, so the camera's turn is taken out first: a run
    // straight away from the camera becomes stick up.
    const float cameraYaw = EulerAngles(CameraSystem::Current()->Object().Rotation()).y;
    const Vector3 onScreen = Yaw(-cameraYaw) * Normalized(Flat(direction));
    Devices::Push({Pad, Control::LeftStick, {onScreen.x, onScreen.z}});
}

} // namespace

void BotUser::Update() {
    const MatchManager* match = MatchManager::Current();
    // Unscaled time keeps his reactions in real seconds, whatever the time scale of the match.
    if (!match || !match->activePlayer || Time::UnscaledNow() < nextLook)
        return;
    // Set before he acts, because Kick puts a longer pause in its place.
    nextLook = Time::UnscaledNow() + ReactionTime;

    const PlayerBase& player = *match->activePlayer;
    if (match->MatchFlags == MatchStatus::Playing && !player.IsHoldingBall())
        return WinTheBall(player);

    // Tackle and cross share one button, so it has to be up before Attack or TakeRestart can tap
    // it.
    HoldTackle(false);
    if (match->MatchFlags == MatchStatus::Playing)
        Attack(player);
    else if (match->MatchFlags == MatchStatus::WaitingForKickOff && player.IsHoldingBall())
        TakeRestart(player);
    else
        PushStick({});
}

void BotUser::TakeRestart(const PlayerBase& taker) {
    Kick(taker.IsCornerHolder ? CrossOrTackleButton : PassButton, BestReceiver(taker).Position() - taker.Position());
}

void BotUser::Attack(const PlayerBase& holder) {
    const Vector3 position = holder.Position();
    const Vector3 toGoal = holder.TargetGoalNet() - position;
    // Measured from a point 2.5 metres toward goal with a limit of 3.5, so an opponent up to 6
    // metres straight ahead presses him, but one right behind only within 1 metre.
    const bool isPressed = RoomAt(holder, position + Normalized(toGoal) * (PressureRange / 2)) < PressureRange / 2 + 1;

    if (Length(toGoal) < (isPressed ? HurriedShootingRange : ShootingRange) &&
        Angle(toGoal, holder.GoalDirection()) < WidestShot)
        return Kick(ShootButton, toGoal);
    if (std::abs(toGoal.x) < CrossingDepth && std::abs(toGoal.z) > CrossingWidth)
        return Kick(CrossOrTackleButton, NearestMateTo(holder, holder.TargetGoalNet()).Position() - position);

    const PlayerBase& mate = BestReceiver(holder);
    // Unpressed, a pass must beat 10.5. Room gives 8 at most, so the mate has to be at least some
    // 5.6 metres nearer the goal. Pressed, anything above -4 will do.
    if (PassWorth(holder, mate) <= (isPressed ? -AmpleRoom / 2 : AmpleRoom + SafeLane))
        return PushStick(DribbleHeading(holder));

    // The through ball needs more than 6 metres of room around the spot 6 metres beyond the mate,
    // not around the mate himself.
    const bool hasSpaceAhead =
        RoomAt(holder, mate.Position() + holder.GoalDirection() * ThroughBallRun) > ThroughBallRun;
    Kick(hasSpaceAhead && holder.IsFrontOfMe(mate.Position(), 0) ? ThroughButton : PassButton,
         mate.Position() - position);
}

void BotUser::WinTheBall(const PlayerBase& player) {
    const Ball& ball = *Ball::Current();
    const PlayerBase* owner = ball.Owner();
    if (owner && owner->IsGKUntouchable() && owner->IsHoldingBall()) {
        // The keeper will not kick while anybody crowds him.
        HoldTackle(false);
        return PushStick(MatchManager::Current()->CentreSpot() - player.Position());
    }
    // Switching comes first; only if he stays with this man does he hold the tackle. The stick is
    // let go in both cases.
    if (owner && owner->GameTeam != player.GameTeam) {
        if (!SwitchIfBetterPlaced(player))
            HoldTackle(true);
        return PushStick({});
    }

    // The tackle button does nothing for the side that had the ball last, so he runs for it by hand.
    HoldTackle(false);
    // A ball moving at 10 metres a second is met 4 metres ahead of where it is now.
    const Vector3 ballSoon = Flat(ball.Position() + ball.Velocity() * AnticipationSeconds);
    // Goalkeepers are left out of the comparison, so a nearer keeper does not stop him from going
    // for the ball.
    const bool isNearest =
        Distance(player.Position(), ballSoon) < Distance(NearestMateTo(player, ballSoon).Position(), ballSoon);
    PushStick(isNearest && !ball.HolderPlayer() ? ballSoon - player.Position() : player.GoalDirection());
}

bool BotUser::SwitchIfBetterPlaced(const PlayerBase& player) {
    const Vector3 ball = Flat(Ball::Current()->Position());
    const float gain = Distance(player.Position(), ball) - Distance(NearestMateTo(player, ball).Position(), ball);
    // At 12 metres from the ball with a mate at 6, the gain of 6 is enough. A man off his feet is
    // left whatever the gain, but the pause between switches holds for him too.
    if (Time::UnscaledNow() < nextSwitch || (gain < SwitchGain && player.IsPhysicsEnabled()))
        return false;

    nextSwitch = Time::UnscaledNow() + SwitchPause;
    // Released before the switch, so that the press is not carried over to the next man.
    HoldTackle(false);
    Devices::Tap(Pad, SwitchButton);
    return true;
}

void BotUser::Kick(Control button, Vector3 direction) {
    // The stick goes first, so that the direction is already set when the button arrives.
    PushStick(direction);
    Devices::Tap(Pad, button);
    nextLook = Time::UnscaledNow() + KickPause;
}

void BotUser::HoldTackle(bool isHeld) {
    // A press that came too early, or while he was down, has done nothing: he presses again.
    const PlayerBase& player = *MatchManager::Current()->activePlayer;
    // If the press has not led to a tackle, it is released here and pressed anew below in the same
    // call, which gives the game a fresh press.
    if (holdsTackle && (!isHeld || player.CurrentAct != Acts::GoingToTackle)) {
        Devices::Release(Pad, CrossOrTackleButton);
        holdsTackle = false;
    }
    if (isHeld && !holdsTackle) {
        Devices::Press(Pad, CrossOrTackleButton);
        holdsTackle = true;
    }
}

} // namespace Velmora::Tools
