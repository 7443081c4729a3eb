/*
 * Decides whether the ball holder shoots, then squares him up and strikes. WantsToShoot and
 * TakeAim run only until a shot is chosen; after that the aim is held from call to call until he
 * is square. The choice is left to ShootRoll, which gets the angle, the distance and a tolerance
 * made from both players' skills and the height of the ball.
 */
#include "Code/MatchEngine/Players/Behaviours/ShootingBehaviour.h"

#include "Code/Data/Curve.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float ONEONONE_GK_TO_GOALNET_X_DIST = 5;
constexpr float TO_GK_DIST = 10;
constexpr float ONEONEONE_TOLERANCE_BONUS = 20;

const Curve shootingSkillToleranceMultiplierCurve{
    {0, 0.5F}, {0.5F, 0.9F}, {0.6F, 1}, {0.7F, 1.3F}, {0.75F, 1.5F}, {0.8F, 1.6F}, {0.85F, 1.8F}, {0.9F, 1.9F}, {1, 2}};
const Curve keepingToleranceCurve{{0, 0},        {0.5F, 0.25F}, {0.6F, 0.5F},  {0.7F, 0.75F}, {0.75F, 1},
                                  {0.8F, 1.25F}, {0.85F, 1.5F}, {0.9F, 1.75F}, {1, 2}};
const Curve ballHeightToToleranceCurve{{-10, 0}, {0, 0}, {0.4F, 15}, {1, 40}, {2, 80}, {20, 100}};
const Curve ballHeightToToleranceByBallProgressCurve{{0, 0}, {0.75F, 0.2F}, {0.85F, 0.7F}, {0.9F, 1}, {1, 100}};

// Shooting 80 and power 60 give 0.75, which the shooter's curve turns into 1.5.
float ShooterSkill(const MatchPlayer& shooter) {
    return (shooter.ActualShooting() * 0.75F + shooter.ActualShootPower() * 0.25F) / 100;
}

// The weights add up to 1, so the result is on the same scale as the shooter's skill.
float KeeperSkill(const MatchPlayer& keeper) {
    return (keeper.ActualPositioning() * 0.25F + keeper.ActualAcceleration() * 0.125F +
            keeper.ActualBallControl() * 0.125F + keeper.ActualReaction() * 0.25F + keeper.ActualTopSpeed() * 0.25F) /
           100;
}

} // namespace

bool ShootingBehaviour::Behave(bool isAlreadyActive) {
    if (!Player()->IsHoldingBall())
        return false;
    if (!isAlreadyActive) {
        if (!WantsToShoot() || !TakeAim())
            return false;
        // Reached only when a shot is chosen, so another value stays in force through refused
        // tries.
        adminMulti = 1;
    }

    Log::Info("Shooting => {}", aim.shootingTarget);
    if (SquareUp())
        Player()->Shoot(ShotVelocity());
    return true;
}

bool ShootingBehaviour::WantsToShoot() const {
    if (BallProgress() < minBallProgress || !CanShoot())
        return false;
    const float bonus = IsOneOnOneWithTheGoalKeeper() ? ONEONEONE_TOLERANCE_BONUS : 0;
    const float distance = Distance(targetGoalNet->Position(), Player()->Position());
    // The multiplier scales the one-on-one bonus as well as the tolerance.
    return EngineSettings::Current()->ShootRoll(AngleToGoal(*targetGoalNet), distance,
                                                adminMulti * (bonus + toleranceMod()));
}

float ShootingBehaviour::toleranceMod() const {
    const PlayerBase* keeper = opponentGK();
    const float confidence =
        toleranceMulti * shootingSkillToleranceMultiplierCurve.Evaluate(ShooterSkill(*Player()->MatchPlayer));
    // Without a keeper nothing is taken off.
    const float respect = keeper ? keepingToleranceCurve.Evaluate(KeeperSkill(*keeper->MatchPlayer)) : 0;
    // A ball in the air near the goal line is hit first time.
    const float urgency = ballHeightToToleranceByBallProgressCurve.Evaluate(BallProgress()) *
                          ballHeightToToleranceCurve.Evaluate(ball->Position().y);
    // With toleranceMulti 1, a shooter at 0.75, a keeper at 0.75 and the ball on the ground, this
    // is 1.5 + 1 - 1, or 1.5. The same ball at height 1 and progress 0.9 adds 40. A shooter at 0.5
    // against a keeper at 0.9 gives 0.15, which is raised to 1.
    return std::max(1.0F, confidence + 1 - respect + urgency);
}

bool ShootingBehaviour::IsOneOnOneWithTheGoalKeeper() const {
    const PlayerBase* keeper = opponentGK();
    // The keeper must have left his line by more than 5 and be within 10 of the shooter.
    return keeper && std::abs(keeper->Position().x - targetGoalNet->Position().x) > ONEONONE_GK_TO_GOALNET_X_DIST &&
           Distance(keeper->Position(), Player()->Position()) < TO_GK_DIST;
}

// Null when no opponent is a keeper, which callers must test for.
const PlayerBase* ShootingBehaviour::opponentGK() const {
    const auto keeper = std::ranges::find_if(opponents, &PlayerBase::IsGK);
    return keeper == opponents.end() ? nullptr : *keeper;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
