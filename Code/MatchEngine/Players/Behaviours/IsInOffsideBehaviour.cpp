/*
 * Walks a player who is caught offside sideways out of the ball's path, and declines for anyone
 * else.
 */
#include "Code/MatchEngine/Players/Behaviours/IsInOffsideBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float WALK_DISTANCE = 10;

} // namespace

bool IsInOffsideBehaviour::Behave(bool /*isAlreadyActive*/) {
    if (!Player()->CaughtInOffside())
        return false;
    const Vector3 aside = Yaw(Player()->Position().z > MiddleZ() ? 90 : -90) * Normalized(ball->Velocity());
    // Measured afresh from where he stands on each call, so the point stays ahead of him until the
    // flag clears.
    Player()->MoveTo(deltaTime, Player()->Position() + aside * WALK_DISTANCE, true, MovementType::Relax);
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
