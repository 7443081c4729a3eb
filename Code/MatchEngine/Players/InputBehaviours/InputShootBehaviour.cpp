#include "Code/MatchEngine/Players/InputBehaviours/InputShootBehaviour.h"

#include "Code/MatchEngine/EngineOptions/EngineOptions_ShootingSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

bool InputShootBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered() && !isAlreadyActive)
        return false;
    if (!isInputControlled || Player()->IsThrowHolder || Player()->IsCornerHolder || !Player()->IsHoldingBall()) {
        SetIsTriggered(false);
        return false;
    }

    if (!shootingTarget.point)
        Aim();
    else if (!isAlreadyActive)
        return false;
    if (!shootingTarget.point)
        return false;

    TurnAndShoot();
    return true;
}

void InputShootBehaviour::SetIsTriggered(bool value) {
    InputBehaviour::SetIsTriggered(value);
    // The aim of a shot that was cut short may lie in a goal that he now defends.
    shootingTarget = {};
}

void InputShootBehaviour::Aim() {
    shootingTarget = targetGoalNet->GetShootingVector(*Player(), opponents);
    if (shootingTarget.point)
        shootingDir = shootingTarget.point->Position() - Player()->Position();
    Log::Info("[SHOULD SHOOT] {}", shootingTarget);
}

void InputShootBehaviour::TurnAndShoot() {
    PlayerBase& shooter = *Player();
    shooter.GameTeam->KeepPlayerBehavioursForAShortTime();
    shooter.CurrentAct = Acts::InputShoot;
    Log::Info("Shooting => {}", shootingTarget);
    shooter.Stop(deltaTime);
    if (!shooter.LookTo(deltaTime, shootingDir))
        return;

    const float power =
        EngineOptions_ShootingSettings::Current()->shootPowerModByAngleFree.Evaluate(shootingTarget.clearance);
    shooter.Shoot(targetGoalNet->GetShootingVectorFromPoint(shooter, *shootingTarget.point) * power);
    shootingTarget = {};
}

} // namespace Velmora::MatchEngine::Players::Behaviours
