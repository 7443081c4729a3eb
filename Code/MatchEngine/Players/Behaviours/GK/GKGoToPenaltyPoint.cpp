/*
 * Walks the keeper out to a point in front of his goal once for each time he has the ball in his
 * hands. The skip flag records that the walk is done or was not possible. It is cleared when the
 * ball leaves his hands or he is to take a goal kick.
 */
#include "Code/MatchEngine/Players/Behaviours/GK/GKGoToPenaltyPoint.h"

#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float PENALTY_BOX_RANDOM_MIN = 4;
constexpr float PENALTY_BOX_RANDOM_MAX = 4;
constexpr float PENALTY_POINT_FROM_GOALNET = 8;
constexpr int HURRY_PERCENT = 50;

} // namespace

bool GKGoToPenaltyPoint::Behave(bool /*isAlreadyActive*/) {
    if (HasBallInHands() && skipGointToPenaltyPoint) {
        targetPoint.reset();
        return false;
    }
    if (!HasBallInHands() || Player()->IsGoalKickHolder) {
        skipGointToPenaltyPoint = false;
        targetPoint.reset();
        return false;
    }

    // The point and pace are drawn on the first call and reused until the walk ends. A point
    // behind him ends it at once, without a step.
    const bool hasSomewhereToGo = targetPoint || ChoosePoint();
    skipGointToPenaltyPoint = !hasSomewhereToGo || Player()->MoveTo(deltaTime, *targetPoint, true, movementType);
    return !skipGointToPenaltyPoint;
}

bool GKGoToPenaltyPoint::ChoosePoint() {
    const float sideways = Random::Range(PENALTY_BOX_RANDOM_MIN, PENALTY_BOX_RANDOM_MAX);
    targetPoint = goalNet->Position() + goalNet->Direction() * PENALTY_POINT_FROM_GOALNET + Vector3(0, 0, sideways);
    movementType = Random::Range(0, 100) < HURRY_PERCENT ? MovementType::BestHeCanDo : MovementType::Normal;
    return Player()->IsFrontOfMe(*targetPoint, 0);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
