/*
 * Carries out the user's shot: an aim is taken once, held while the player turns to it and emptied
 * as he shoots. Losing the ball or the user's control clears the press, and the aim with it.
 */
#include "Code/MatchEngine/Players/InputBehaviours/InputShootBehaviour.h"

#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool InputShootBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered() && !isAlreadyActive)
        return false;
    if (!isInputControlled || Player()->IsThrowHolder || Player()->IsCornerHolder || !Player()->IsHoldingBall()) {
        SetIsTriggered(false);
        return false;
    }

    // An aim left over from a turn that was cut short is not resumed; a new press empties it
    // first.
    if (!aim.IsTaken())
        aim = ShotAim::Take(*Player(), *targetGoalNet, opponents);
    else if (!isAlreadyActive)
        return false;
    if (!aim.IsTaken())
        return false;

    TurnAndShoot();
    return true;
}

void InputShootBehaviour::SetIsTriggered(bool value) {
    InputBehaviour::SetIsTriggered(value);
    // The aim of a shot that was cut short may lie in a goal that he now defends.
    aim = {};
}

void InputShootBehaviour::TurnAndShoot() {
    PlayerBase& shooter = *Player();
    shooter.CurrentAct = Acts::InputShoot;
    Log::Info("Shooting => {}", aim.shootingTarget);
    // The aim is already empty when Shoot runs; the velocity comes from the old one.
    if (aim.SquareUp(shooter, deltaTime))
        shooter.Shoot(std::exchange(aim, {}).Velocity(shooter, *targetGoalNet));
}

} // namespace Velmora::MatchEngine::Players::Behaviours
