/*
 * Turns the ball's collisions and trigger volumes into match events, and settles whether a touched
 * player takes the ball. OnCollision announces nets and woodwork at any time, but passes a
 * player's touch to CheckPlayerTouch only during play. That ends either in Hold or in a push away
 * from the player. OnTrigger reports goals, balls over the goal line and throw-ins, then frees the
 * ball.
 */
#include "Code/MatchEngine/Ball/Ball.h"

#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/Utilities/Layers.h"
#include "Code/Utilities/Tags.h"
#include "Platform/Core/Time.h"

namespace Velmora::MatchEngine::Balls {

namespace {

constexpr float ThrowInInset = 0.1F;

bool IsPlaying() {
    const MatchManager* match = MatchManager::Current();
    return match && HasFlag(match->MatchFlags, MatchStatus::Playing);
}

void AnnounceHit(std::string_view tag, float impulse) {
    if (tag == Tags::GOALNET_TAG)
        EventManager::Trigger(BallHitNetEvent(impulse));
    else if (tag == Tags::GOALOUT_TAG)
        EventManager::Trigger(BallOutByNetEvent(impulse));
    else if (tag == Tags::WOODWORK_TAG)
        EventManager::Trigger(BallHitTheWoodWorkEvent(impulse));
}

} // namespace

void Ball::OnCollision(const Collision& collision) {
    // The delay set at launch lets the contacts of lift-off pass without ending the cross.
    if (m_isOnCrossMode && crossCollisionCheck < Time::Now())
        SetIsOnCrossMode(false);

    const float impulse = Length(collision.impulse);
    AnnounceHit(collision.Object().tag, impulse);
    if (collision.Object().layer != Layers::Player || !IsPlaying())
        return;

    PlayerBase& player = *collision.Object().Get<IPlayerController>()->BasePlayer();
    // The officials are solid while they walk off at half time, but no goal or restart can be put down to them.
    if (!player.GameTeam)
        return;
    // Stands before the time check, so a touch that comes too soon to be examined still counts as
    // the last one.
    lastTouchedPlayer = player;
    if (Time::Now() < nextCollision)
        return;
    // Moves on even when holdBlocker refuses the take: a touch 0.1 s after a release puts off the
    // next examination until 0.35 s.
    nextCollision = Time::Now() + BALL_COLLIDE_DELAY;
    if (!holdBlocker.IsRunning())
        CheckPlayerTouch(player, impulse);
}

void Ball::CheckPlayerTouch(PlayerBase& player, float impulse) {
    if (!player.IsPhysicsEnabled() || player.CaughtInOffside())
        return;

    if (player.OnBallTouch(Position().y, Length(Flat(Velocity())), *this)) {
        // The ball is held before the event goes out, so a listener finds the player as its
        // holder.
        Hold(player);
        if (player.IsGK())
            EventManager::Trigger(KeeperSavesTheBallEvent(&player, impulse));
        else
            EventManager::Trigger(PlayerControlBallEvent(&player, impulse));
        return;
    }

    if (player.IsGK())
        EventManager::Trigger(KeeperHitTheBallButCouldNotControlEvent(&player, Length(Velocity())));
    // The force grows with the distance as well as the speed: 0.5 m away at 9 m/s it is 5. The
    // added 1 makes even a still ball move off.
    rigidbody->AddForce(Flat(Position() - player.Position()) * (Length(Velocity()) + 1));
}

void Ball::OnTrigger(const Velmora::Collider& volume) {
    if (!IsPlaying())
        return;

    const std::string& tag = volume.Object().tag;
    const Vector3 centre = MatchManager::Current()->CentreSpot();
    const Vector3 position = Position();
    if (tag == Tags::GOAL_ACTION_TAG) {
        EventManager::Trigger(GoalEvent(position.x <= centre.x));
    } else if (tag == Tags::OUT_ACTION_TAG) {
        // A ball that is not past a goal line raises no event here, but is still released below.
        if (const int corner = GetCornerIndex(position); corner != NO_CORNER)
            EventManager::Trigger(OutEvent(corner));
    } else if (tag == Tags::THROW_IN_ACTION_TAG) {
        // Shifts the spot 0.1 toward the middle of the pitch, from either touchline.
        const float inward = position.z <= centre.z ? ThrowInInset : -ThrowInInset;
        EventManager::Trigger(ThrowInEvent(position + Axis::Forward * inward));
    } else {
        return;
    }
    Release();
}

int Ball::GetCornerIndex(Vector3 position) {
    const Vector2 field = MatchManager::Current()->SizeOfField();
    // On a pitch of 105 by 68, x = -1 with z = 50 gives 1, and x = 106 with z = 10 gives 2. A ball
    // exactly on the goal line is not out.
    const int farSide = position.z > field.y / 2 ? 1 : 0;
    if (position.x < 0)
        return farSide;
    return position.x > field.x ? farSide + 2 : NO_CORNER;
}

} // namespace Velmora::MatchEngine::Balls
