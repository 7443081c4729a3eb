/*
 * Turns a press of a pass button into a kick. The press starts the search, the target found is
 * kept in passTarget while the player turns, and the ball is played once he faces it. A corner
 * skips the search and uses the aim and kick of CornerBehaviour. A player who has lost the ball or
 * the user's control gives up at once.
 */
#include "Code/MatchEngine/Players/InputBehaviours/AbstractInputPassBehaviour.h"

#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/Behaviours/CornerBehaviour.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

using Behaviours::CornerBehaviour;

namespace {

constexpr float WidestCone = 180;

} // namespace

bool AbstractInputPassBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered() && !isAlreadyActive)
        return false;
    // The press is used up here. Clearing it leaves passTarget alone, so the target survives the
    // ticks of the turn.
    SetIsTriggered(false);
    if (!isInputControlled || !Player()->IsHoldingBall())
        return false;

    if (Player()->IsCornerHolder) {
        const Vector3 cornerTarget = CornerBehaviour::Aim(*Player(), targetGoalNet->Position(), teammates);
        CornerBehaviour::Take(*Player(), cornerTarget, teammates);
        return true;
    }
    if (!passTarget.IsValid())
        passTarget = SearchAlongStick();
    if (!passTarget.IsValid() || !isAlreadyActive)
        return false;

    Player()->CurrentAct = Acts::InputPass;
    if (PlayPassOnceFacing(passTarget))
        passTarget = {};
    return true;
}

void AbstractInputPassBehaviour::SetIsTriggered(bool value) {
    InputBehaviour::SetIsTriggered(value);
    // A pass that was cut short while he turned must not answer the next press.
    if (value)
        passTarget = {};
}

PassTarget AbstractInputPassBehaviour::SearchAlongStick() const {
    // The half-angles run 5, 10 and so on to 175 degrees, so a team-mate directly opposite the
    // stick is not found.
    for (float halfAngle = START_ANGLE; halfAngle < WidestCone; halfAngle += INCLUDE_ANGLE) {
        PlayerBase* mate = TeammateWithin(halfAngle);
        if (const PassTarget pass = mate ? BestPassTo(*mate) : PassTarget{}; pass.IsValid()) {
            Log::Info("[InputPassBehaviour] OptionName: {}", pass.OptionName);
            Log::Info("{} to {} at {}", pass.PassType, mate->Name(), pass.Position);
            return pass;
        }
    }
    return {};
}

/// The one nearest in angle to the stick.
PlayerBase* AbstractInputPassBehaviour::TeammateWithin(float halfAngle) const {
    PlayerBase* nearest = nullptr;
    for (PlayerBase* mate : teammates) {
        const float angle = Angle(InputDirection(), mate->Position() - Player()->Position());
        if (mate != Player() && angle < halfAngle) {
            nearest = mate;
            // The limit shrinks to the best angle so far: after a team-mate at 12 degrees, one at
            // 20 is passed over.
            halfAngle = angle;
        }
    }
    return nearest;
}

PassTarget AbstractInputPassBehaviour::BestPassTo(PlayerBase& receiver) const {
    PlayerBase::PassPoints points = Player()->FindPassPositions(receiver);
    // Points closed to the user or to this button's type of pass drop out, which may leave none.
    points.EraseIf(
        [this](const ThroughtPassPoint& point) { return !point.EnableUserInput || !point.Allows(passType()); });
    if (points.empty())
        return {};

    // Of equal priorities the first in the list wins.
    const ThroughtPassPoint& best = *std::ranges::max_element(points, {}, &ThroughtPassPoint::Priority);
    return {best.PassTypes.front(), best.OptionName, best.Position, &receiver,
            Player()->PassPowerTo(receiver, best.Position)};
}

} // namespace Velmora::MatchEngine::Players::InputBehaviours
