/*
 * Takes the corner for the player flagged as its holder. Behave picks a target on its first call
 * and keeps it, so the random scatter doesn't shift the aim between calls. Aim and Take are static
 * and work only on what they are given.
 */
#include "Code/MatchEngine/Players/Behaviours/CornerBehaviour.h"

#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/Behaviours/PlayerPicks.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr Vector2 cornerBox{8, 16}; // half extents along x and z
constexpr float TO_PENALTY_BOX = 9.15F;
constexpr float TO_TARGET = 0.8F;
constexpr float DIRECTION_MULTIPLIER = 7;
constexpr float IN_THE_BOX_PROGRESS = 0.8F;

} // namespace

bool CornerBehaviour::Behave(bool isAlreadyActive) {
    if (!Player()->IsCornerHolder)
        return false;
    if (!isAlreadyActive) {
        target = Aim(*Player(), targetGoalNet->Position(), teammates);
        Log::Info("Corner target is {}", target);
    }

    Player()->CurrentAct = Acts::ThrowIn;
    Take(*Player(), target, teammates);
    return true;
}

// Scatters a spot in front of goal, finds the man nearest to it, and aims mostly at him. If he is
// 5 m from the spot, the aim lands 1 m short of him and is then pushed 7 m on, along the line from
// the taker.
Vector3 CornerBehaviour::Aim(const PlayerBase& taker, Vector3 goal, PlayerSpan side) {
    const Vector3 scatter{Random::Range(-cornerBox.x, cornerBox.x), 0, Random::Range(-cornerBox.y, cornerBox.y)};
    const Vector3 spot = goal - taker.GoalDirection() * TO_PENALTY_BOX + scatter;
    // The side must not be empty, because front() needs an element.
    const Vector3 receiver = NearestTo(spot, side, 1).front()->Position();
    return Lerp(spot, receiver, TO_TARGET) + Normalized(receiver - taker.Position()) * DIRECTION_MULTIPLIER;
}

void CornerBehaviour::Take(PlayerBase& taker, Vector3 aim, PlayerSpan side) {
    taker.Cross(aim);
    for (PlayerBase* player : side)
        if (player->PlayerFieldProgress() > IN_THE_BOX_PROGRESS)
            player->ActivateBehaviour("BallChasingWithoutCondition");
}

} // namespace Velmora::MatchEngine::Players::Behaviours
