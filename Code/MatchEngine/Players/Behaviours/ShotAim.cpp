/*
 * Takes a shot in three steps: a point in the goal is picked, the shooter is squared up to it over
 * as many ticks as he needs, and the launch velocity is worked out. Velocity dereferences the
 * point, so the aim must have been taken.
 */
#include "Code/MatchEngine/Players/Behaviours/ShotAim.h"

#include "Code/MatchEngine/EngineOptions/EngineOptions_ShootingSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

ShotAim ShotAim::Take(const PlayerBase& shooter, const GoalNet& goal, PlayerSpan opponents) {
    const ShootingTarget target = goal.GetShootingVector(shooter, opponents);
    Log::Info("[SHOULD SHOOT] {}", target);
    // The direction is fixed from where he stands now; without a point the aim stays empty.
    return target.point ? ShotAim{target, target.point->Position() - shooter.Position()} : ShotAim{};
}

bool ShotAim::SquareUp(PlayerBase& shooter, float deltaTime) const {
    shooter.GameTeam->KeepPlayerBehavioursForAShortTime();
    shooter.Stop(deltaTime);
    return shooter.LookTo(deltaTime, shootingDir);
}

Vector3 ShotAim::Velocity(const PlayerBase& shooter, const GoalNet& goal) const {
    const AnimationCurve& power = EngineOptions_ShootingSettings::Current()->shootPowerModByAngleFree;
    return power.Evaluate(shootingTarget.clearance) * goal.GetShootingVectorFromPoint(shooter, *shootingTarget.point);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
