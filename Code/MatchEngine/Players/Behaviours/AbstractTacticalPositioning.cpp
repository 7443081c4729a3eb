/*
 * Keeps a smoothed target for a player without a more urgent task and walks him to it.
 * SetTargetPosition feeds the target, TargetClearOfTeammates derives a point from it, and TakeUp
 * moves him there.
 */
#include "Code/MatchEngine/Players/Behaviours/AbstractTacticalPositioning.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float TARGET_POSITION_MIN_LERP_SPEED = 0.5F;
constexpr float TARGET_POSITION_MAX_LERP_SPEED = 1.5F;
constexpr float SPRINT_DISTANCE = 4;
constexpr float RUN_DISTANCE = 2;
constexpr float TEAMMATE_CLEARANCE = 3;

} // namespace

void AbstractTacticalPositioning::SetTargetPosition(Vector3 value) {
    // A zero vector stands for "no target yet". Later values are blended in: with a tick of 0.02 s
    // the target covers 1 to 3 percent of the remaining way.
    if (IsZero(m_TargetPosition))
        m_TargetPosition = value;
    else
        m_TargetPosition =
            Lerp(m_TargetPosition, value,
                 deltaTime * Random::Range(TARGET_POSITION_MIN_LERP_SPEED, TARGET_POSITION_MAX_LERP_SPEED));
}

MovementType AbstractTacticalPositioning::RequiredMovementType(Vector3 start, Vector3 end) {
    const float distance = Distance(start, end);
    // 5 m calls for his best pace and 3 m for the normal one; exactly 4 m is still normal, and
    // exactly 2 m is relaxed.
    if (distance > SPRINT_DISTANCE)
        return MovementType::BestHeCanDo;
    return distance > RUN_DISTANCE ? MovementType::Normal : MovementType::Relax;
}

Vector3 AbstractTacticalPositioning::TargetClearOfTeammates() const {
    // Works on a copy, so that the detour does not build up in the smoothed target.
    Vector3 point = m_TargetPosition;
    Player()->AvoidMarkers(teammates, point, TEAMMATE_CLEARANCE);
    return point;
}

void AbstractTacticalPositioning::TakeUp(Vector3 point, MovementType pace) const {
    Player()->MoveTo(deltaTime, point, false, Player()->CaughtInOffside() ? MovementType::Relax : pace);
    Player()->FocusToBall(deltaTime, *ball);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
