/*
 * Adds one physics step to the owner's side at each update, so it must be called once per step.
 */
#include "Code/MatchEngine/Statistics/Possesioning.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Time.h"

namespace Velmora::MatchEngine::Statistics {

void Possesioning::Update() {
    const PlayerBase* owner = ball.Owner();
    if (!owner || !owner->GameTeam)
        return;

    teams[owner->GameTeam->TeamId] += Time::PhysicsStep;
    // Time was added just above, so the sum is not zero. 30 and 10 seconds give 75 and 25.
    for (const int side : {0, 1})
        TeamPositioning[side] = RoundToInt(teams[side] / (teams[0] + teams[1]) * 100);
}

} // namespace Velmora::MatchEngine::Statistics
