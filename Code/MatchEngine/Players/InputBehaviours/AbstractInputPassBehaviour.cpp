#include "Code/MatchEngine/Players/InputBehaviours/AbstractInputPassBehaviour.h"

#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

namespace {

constexpr float WidestCone = 180;
constexpr float ProgressToAttackCorner = 0.8F;

} // namespace

bool AbstractInputPassBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered() && !isAlreadyActive)
        return false;
    SetIsTriggered(false);
    if (!isInputControlled || !Player()->IsHoldingBall())
        return false;

    if (Player()->IsCornerHolder) {
        TakeCorner();
        return true;
    }
    if (!passTarget.IsValid())
        passTarget = SearchAlongStick();
    if (!passTarget.IsValid() || !isAlreadyActive)
        return false;

    TurnAndKick();
    return true;
}

void AbstractInputPassBehaviour::SetIsTriggered(bool value) {
    InputBehaviour::SetIsTriggered(value);
    // A pass that was cut short while he turned must not answer the next press.
    if (value)
        passTarget = {};
}

void AbstractInputPassBehaviour::TakeCorner() {
    PlayerBase& taker = *Player();
    const Vector3 scatter{Random::Range(-CORNER_cornerBox.x, CORNER_cornerBox.x), 0,
                          Random::Range(-CORNER_cornerBox.y, CORNER_cornerBox.y)};
    const Vector3 aim = targetGoalNet->Position() - taker.GoalDirection() * CORNER_TO_PENALTY_BOX + scatter;
    const auto distanceToAim = [&](const PlayerBase* mate) { return Distance(mate->Position(), aim); };
    const Vector3 mate = std::ranges::min(teammates, {}, distanceToAim)->Position();

    const Vector3 cornerTarget =
        Lerp(aim, mate, CORNER_TO_TARGET) + Normalized(mate - taker.Position()) * CORNER_DIRECTION_MULTIPLIER;
    taker.Cross(cornerTarget);
    for (PlayerBase* attacker : teammates)
        if (attacker->PlayerFieldProgress() > ProgressToAttackCorner)
            attacker->ActivateBehaviour("BallChasingWithoutCondition");
}

PassTarget AbstractInputPassBehaviour::SearchAlongStick() const {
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
            halfAngle = angle;
        }
    }
    return nearest;
}

PassTarget AbstractInputPassBehaviour::BestPassTo(PlayerBase& receiver) const {
    PlayerBase::PassPoints points = Player()->FindPassPositions(receiver);
    points.EraseIf(
        [this](const ThroughtPassPoint& point) { return !point.EnableUserInput || !point.Allows(passType()); });
    if (points.empty())
        return {};

    const ThroughtPassPoint& best = *std::ranges::max_element(points, {}, &ThroughtPassPoint::Priority);
    return {best.PassTypes.front(), best.OptionName, best.Position, &receiver,
            Player()->PassPowerTo(receiver, best.Position)};
}

void AbstractInputPassBehaviour::TurnAndKick() {
    PlayerBase& passer = *Player();
    const Vector3 toPoint = passTarget.Position - passer.Position();
    passer.CurrentAct = Acts::InputPass;
    passer.GameTeam->KeepPlayerBehavioursForAShortTime();
    passer.Stop(deltaTime);
    if (!passer.LookTo(deltaTime, toPoint))
        return;

    passer.PassingTarget = passTarget.ActualTarget;
    if (passTarget.PassType == PassType::LongPass) {
        const float beyond = EngineSettings::Current()->CrossTargetAdditionNormalByDistance.Evaluate(Length(toPoint));
        passer.Cross(passTarget.Position + Normalized(toPoint) * beyond * passTarget.PassPower);
    } else {
        passer.Pass(passTarget.Position, passer.SpeedModForPassing() * passTarget.PassPower);
    }
    passTarget = {};
}

} // namespace Velmora::MatchEngine::Players::InputBehaviours
