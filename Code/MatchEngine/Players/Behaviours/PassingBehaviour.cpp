/*
 * Picks a pass target when the behaviour starts, then turns to it and plays the ball over the
 * calls that follow. MayReceive narrows the team-mates and FindPassTarget chooses among them.
 */
#include "Code/MatchEngine/Players/Behaviours/PassingBehaviour.h"

#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/Behaviours/PlayerPicks.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool PassingBehaviour::Behave(bool isAlreadyActive) {
    // ChooseTarget is skipped once active, so the progress range is not checked again while he
    // turns.
    if (!Player()->IsHoldingBall() || (!isAlreadyActive && !ChooseTarget()))
        return false;

    Player()->CurrentAct = Acts::PassingToBetterOpportunity;
    PlayPassOnceFacing(target);
    return true;
}

bool PassingBehaviour::ChooseTarget() {
    if (BallProgress() < minBallProgress || BallProgress() > maxBallProgress)
        return false;

    const PlayerList candidates = Those(teammates, [this](const PlayerBase& teammate) { return MayReceive(teammate); });
    target = Player()->FindPassTarget(candidates, targetGoalNet->Position(), false);
    if (target.IsValid())
        Log::Info("[PassingBehaviour] OptionName: {}", target.OptionName);
    return target.IsValid();
}

bool PassingBehaviour::MayReceive(const PlayerBase& teammate) const {
    const Vector3 goal = targetGoalNet->Position();
    // Equal distance counts as not closer. Both filters are off by default, so a behaviour built
    // with just a maximum progress accepts each team-mate as a candidate.
    if (onlyIfCloserToGoalNet && Distance(teammate.Position(), goal) >= Distance(Player()->Position(), goal))
        return false;
    return !onlyIfFrontOfUs || Player()->IsFrontOfMe(teammate.Position(), frontXThreshold);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
