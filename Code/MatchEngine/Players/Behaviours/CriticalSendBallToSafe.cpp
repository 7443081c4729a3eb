/*
 * Clears the ball when its holder is deep in his own end and an opponent is within 3 m. Pressure
 * is judged and the target drawn only at the start. Later calls keep turning toward that same spot
 * and cross once TurnTo returns true.
 */
#include "Code/MatchEngine/Players/Behaviours/CriticalSendBallToSafe.h"

#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float maxBallProgress = 0.2F;
constexpr float sendAwayPowerMin = 26; // metres
constexpr float sendAwayPowerMax = 38;
constexpr float RISK_AREA = 3;

} // namespace

bool CriticalSendBallToSafe::Behave(bool isAlreadyActive) {
    if (!Player()->IsHoldingBall() || BallProgress() > maxBallProgress)
        return false;
    if (!isAlreadyActive) {
        if (!IsUnderPressure())
            return false;
        // Halfway between where he faces and the goal direction, so a man facing 90 degrees away
        // has to turn only 45.
        const Quaternion halfway =
            Slerp(LookRotation(Player()->Direction()), LookRotation(Player()->GoalDirection()), 0.5F);
        targetSendAwayPosition =
            Player()->Position() + halfway * Axis::Forward * Random::Range(sendAwayPowerMin, sendAwayPowerMax);
    }

    if (TurnTo(targetSendAwayPosition))
        Player()->Cross(targetSendAwayPosition);
    return true;
}

bool CriticalSendBallToSafe::IsUnderPressure() const {
    return std::ranges::any_of(opponents, [this](const PlayerBase* opponent) {
        return opponent->IsPhysicsEnabled() && Distance(opponent->Position(), Player()->Position()) < RISK_AREA;
    });
}

} // namespace Velmora::MatchEngine::Players::Behaviours
