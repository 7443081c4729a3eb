/*
 * Lets a ball holder start a forward run by chance, with skill and field progress setting the
 * odds. The roll is made only at the start, and the base class then does the running for as long
 * as he holds the ball.
 */
#include "Code/MatchEngine/Players/Behaviours/DribblingBehaviour.h"

#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

const AnimationCurve chanceCurveByFieldProgress{{0, 0}, {0.5F, 0.1F}, {0.75F, 0.2F}, {1, 0.3F}};
const AnimationCurve chanceMultiplyCurveBySkill{{50, 0}, {70, 0.1F}, {80, 0.2F}, {90, 0.3F}, {100, 0.4F}};

float DribbleChance(const PlayerBase& player) {
    const MatchPlayer& skills = *player.MatchPlayer;
    const float skill =
        skills.ActualTopSpeed() * 0.2F + skills.ActualDribbleSpeed() * 0.2F + skills.ActualBallKeeping() * 0.6F;
    return chanceMultiplyCurveBySkill.Evaluate(skill) *
           chanceCurveByFieldProgress.Evaluate(player.PlayerFieldProgress());
}

} // namespace

bool DribblingBehaviour::Behave(bool isAlreadyActive) {
    if (!Player()->IsHoldingBall() || (!isAlreadyActive && Random::Value() >= DribbleChance(*Player())))
        return false;
    Player()->CurrentAct = Acts::Dribbling;
    return RunForwardWithBallBehaviour::Behave(true);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
