/*
 * Chases a loose ball without weighing up team-mates or rivals, but never starts by itself.
 */
#include "Code/MatchEngine/Players/Behaviours/BallChasingWithoutCondition.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool BallChasingWithoutCondition::Behave(bool isAlreadyActive) {
    if (!isAlreadyActive || !IsTheBallThereToChase())
        return false;

    // Called for the margin; the result, even None, does not stop him.
    chasingAct = AmITheChaser();
    MatchManager::Current()->isThrowIn = false;
    Player()->CurrentAct = Acts::GoingToGetTheBall_BallChasing;
    ChaseTo(ball->BallPosition(*Player(), chasingAct.margin), MovementType::BestHeCanDo);
    // Must follow AmITheChaser, which writes the same field.
    chasingDistance = BallChasingDistance(*Player());
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
