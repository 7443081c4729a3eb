/*
 * Carries out the keeper's drop kick over several calls. He first comes to rest, then DropTheBall
 * releases the ball and starts a delay of 0.45 seconds, after which KickOnceFacing turns him and
 * kicks. In between he no longer holds the ball, so hitter is what keeps the behaviour going.
 */
#include "Code/MatchEngine/Players/Behaviours/GK/GKDegage.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float BALL_HIT_DELAYER = 0.45F;
constexpr float RESTING_SPEED = 0.1F;
constexpr float KICKING_REACH = 2.5F;

} // namespace

bool GKDegage::Behave(bool isAlreadyActive) {
    // Must run first: GiveUp clears hitter, and the next test can then end the behaviour.
    if (hitter && IsDropSpoilt())
        GiveUp();
    if (Player()->IsGoalKickHolder || (!Player()->IsHoldingBall() && !hitter) ||
        (!isAlreadyActive && !Player()->IsGKUntouchable()))
        return false;

    if (Player()->MoveSpeed() > RESTING_SPEED) {
        Player()->Stop(deltaTime);
        return true;
    }
    if (!hitter)
        DropTheBall();
    return timer > time || KickOnceFacing();
}

void GKDegage::DropTheBall() {
    timer = time + BALL_HIT_DELAYER;
    ball->Release();
    ForceBehaviour = hitter = true;
}

/// A restart clears the forced flag, so losing it tells of a stoppage that he has not been asked about.
bool GKDegage::IsDropSpoilt() const {
    return !ForceBehaviour || matchStatus != MatchStatus::Playing || ball->HolderPlayer() ||
           Length(Flat(ball->Position() - Player()->Position())) > KICKING_REACH;
}

bool GKDegage::KickOnceFacing() {
    // Picked once and kept between calls, since a new random receiver each time would keep
    // changing his turn.
    if (!target)
        target = FindAOpponentToPass();
    if (!target) {
        GiveUp();
        return false;
    }

    // Taken before EndDrop, which sets target to null.
    const PlayerBase& receiver = *target;
    if (Player()->LookTo(deltaTime, Normalized(receiver.Position() - Player()->Position()))) {
        EndDrop();
        ball->Hold(*Player());
        KickLongTo(receiver);
    }
    return true;
}

void GKDegage::EndDrop() {
    ForceBehaviour = hitter = false;
    timer = 0;
    target = nullptr;
}

void GKDegage::GiveUp() {
    EndDrop();
    // If he still holds the ball, his untouchable state is left as it is.
    if (!Player()->IsHoldingBall())
        Player()->SetIsGKUntouchable(false);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
