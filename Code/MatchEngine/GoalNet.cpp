/*
 * Chooses a point in the goal to shoot at, then separately turns a chosen point into a launch
 * velocity. The choice gives each goal point a cost and keeps the cheapest. The velocity starts
 * from the exact line, bends it by the shooter's error and scales it by distance and skill.
 * Neither step stores anything, and chance enters the cost, so equal calls can pick different
 * points.
 */
#include "Code/MatchEngine/GoalNet.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine {

namespace {

constexpr float FullClearance = 45; ///< Degrees.
constexpr float CostPerBlockedDegree = 0.5F;
constexpr int Whim = 5;        ///< The most by which chance alone changes a point's cost.
constexpr float LeastLift = 1; ///< m/s

float Clearance(Vector3 from, Vector3 point, PlayerSpan blockers) {
    float clearance = blockers.empty() ? 0 : FullClearance;
    for (const PlayerBase* blocker : blockers)
        clearance = std::min(clearance, Angle(blocker->Position() - from, point - from));
    return clearance;
}

float Cost(Vector3 point, float clearance) {
    // Drawn anew for each point, so a high point is sometimes as cheap as a low one.
    const float heightCost = Random::Range(0.0F, point.y);
    const float widthCost = std::abs(point.z - MatchManager::Current()->CentreSpot().z);
    const auto whim = static_cast<float>(Random::Range(-Whim, Whim));
    // With 25 degrees of clearance, a point 2 m up and 3 m off centre costs 10 + (0 to 2) + 3
    // before the whim.
    return (FullClearance - clearance) * CostPerBlockedDegree + heightCost + widthCost + whim;
}

} // namespace

ShootingTarget GoalNet::GetShootingVector(const PlayerBase& shooter, PlayerSpan blockers) const {
    ShootingTarget best;
    float lowestCost = Infinity;
    for (const Ref<SceneObject>& point : goalPoints) {
        const float clearance = Clearance(shooter.Position(), point->Position(), blockers);
        // The strict comparison keeps the earlier of two equal points. With no goal points, the
        // target stays empty.
        if (const float cost = Cost(point->Position(), clearance); cost < lowestCost) {
            lowestCost = cost;
            best = {point, clearance};
        }
    }
    return best;
}

Vector3 GoalNet::GetShootingVectorFromPoint(const PlayerBase& shooter, const SceneObject& point) const {
    const EngineSettings& settings = *EngineSettings::Current();
    const float skill = shooter.MatchPlayer->GetShooting();
    const Vector3 exact = point.Position() - shooter.Position();
    const float distance = Length(exact);

    const Vector3 astray = Ball::ApplyDirectionError(exact, skill);
    // The curve gives the share of the error taken away: 0 leaves it whole, 1 restores the exact
    // line.
    const Vector3 aim = Normalized(Lerp(astray, exact, settings.ShootErrorRemoveByDistance.Evaluate(distance)));

    Vector3 velocity = (aim + Flat(aim) * settings.ShootingForwardAxisMultiplier) *
                       settings.ShootPowerByDistanceCurve.Evaluate(distance) *
                       settings.ShootPowerBySkillCurve.Evaluate(skill / MatchPlayer::FullSkill);
    Log::Info("[Shootpoint found] {}", velocity);
    // Added after the power scaling, so this lift depends on distance alone: a multiplier of 0.1
    // gives 2 m/s at 20 m.
    velocity.y += distance * settings.ShootingUpAxisDistanceMultiplier;
    Log::Info("[Shooting point y fixed] {}", velocity);
    return {velocity.x, std::max(velocity.y, LeastLift), velocity.z};
}

} // namespace Velmora::MatchEngine
