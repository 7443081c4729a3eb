/*
 * Keeps the keeper standing with the ball in his hands for a random 1.25 to 3 seconds. Once the
 * hold has run out, expired stays set until the ball leaves his hands, so he doesn't begin another
 * with the same ball.
 */
#include "Code/MatchEngine/Players/Behaviours/GK/GKBallHoldStay.h"

#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float BALL_HOLD_TIME_MIN = 1.25F;
constexpr float BALL_HOLD_TIME_MAX = 3;
constexpr float CLOSER_OPPONENT_RADIUS = 10;
constexpr float HOLD_AFTER_THREAT = 1;
/// The computer's players back away, but the user's may stand there for ever.
constexpr float LONGEST_HOLD = 8;

} // namespace

bool GKBallHoldStay::Behave(bool /*isAlreadyActive*/) {
    if (!HasBallInHands()) {
        timer = 0;
        expired = false;
        return false;
    }
    if (expired)
        return false;

    if (timer == 0) {
        timer = time + Random::Range(BALL_HOLD_TIME_MIN, BALL_HOLD_TIME_MAX);
        deadline = time + LONGEST_HOLD;
    }
    // Renewed on each call while an opponent lurks, so the hold ends one second after the last
    // threat, or at the deadline.
    if (IsAnOpponentLurking())
        timer = std::min(time + HOLD_AFTER_THREAT, deadline);
    Player()->Stop(deltaTime);
    Player()->LookTo(deltaTime, goalNet->Direction());
    expired = timer <= time;
    return !expired;
}

// An opponent who is not in front of the keeper counts at whatever distance.
bool GKBallHoldStay::IsAnOpponentLurking() const {
    return std::ranges::any_of(opponents, [this](const PlayerBase* opponent) {
        return Distance(opponent->Position(), Player()->Position()) < CLOSER_OPPONENT_RADIUS ||
               !Player()->IsFrontOfMe(opponent->Position(), 0);
    });
}

} // namespace Velmora::MatchEngine::Players::Behaviours
