/*
 * Has a holder in the middle of his own end kick the ball away to a random point ahead. The point
 * is drawn once at the start; later calls turn him to it and cross when TurnTo returns true.
 */
#include "Code/MatchEngine/Players/Behaviours/SendBallToSafe.h"

#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float maxBallProgress = 0.3F;
constexpr float sendAwayPowerMin = 20; // metres
constexpr float sendAwayPowerMax = 30;
constexpr float X_SIZE = 22; // half the width of the middle band
constexpr float ANGLE_MIN = -80;
constexpr float ANGLE_MAX = 80;

} // namespace

bool SendBallToSafe::Behave(bool isAlreadyActive) {
    if (!Player()->IsHoldingBall() || BallProgress() > maxBallProgress ||
        std::abs(Player()->Position().z - MiddleZ()) > X_SIZE)
        return false;
    if (!isAlreadyActive) {
        // At most 80 degrees to either side, so the ball still goes forward: 30 metres at 80
        // degrees gains about 5.
        const Vector3 direction = Yaw(Random::Range(ANGLE_MIN, ANGLE_MAX)) * Player()->GoalDirection();
        targetSendAwayPosition = Player()->Position() + direction * Random::Range(sendAwayPowerMin, sendAwayPowerMax);
    }

    if (TurnTo(targetSendAwayPosition))
        Player()->Cross(targetSendAwayPosition);
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
