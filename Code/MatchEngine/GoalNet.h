#pragma once

#include <span>
#include <vector>

#include "Code/MatchEngine/Forward.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora::MatchEngine {

/// Where to shoot.
struct ShootingTarget {
    Ref<SceneObject> point; ///< Empty when there is nothing to aim at.
    float clearance = 0;    ///< Degrees between the line of the shot and the nearest opponent, at most 45.
};

/// One goal: where it stands, and where and how hard a shot at it is struck.
class GoalNet final : public Component {
public:
    Ref<SceneObject> middlePoint;   ///< On the goal line, facing into the pitch.
    Ref<SceneObject> GoalColliders; ///< On from a goal until its restart.
    Ref<SceneObject> OutColliders;  ///< On from the award of a goal kick or corner until its placement.
    std::vector<Ref<SceneObject>> goalPoints;
    Ref<SceneObject> leftLimit;
    Ref<SceneObject> rightLimit;

    Vector3 Position() const { return middlePoint->Position(); }
    Vector3 Direction() const { return middlePoint->Forward(); }

    /// Favours points that are clear of the blockers, central and low, with a good deal of chance.
    ShootingTarget GetShootingVector(const PlayerBase& shooter, std::span<PlayerBase* const> blockers) const;
    /// The launch velocity of a shot at that point, the shooter's error included.
    Vector3 GetShootingVectorFromPoint(const PlayerBase& shooter, const SceneObject& point) const;
};

} // namespace Velmora::MatchEngine

template <>
struct fmt::formatter<Velmora::MatchEngine::ShootingTarget> : fmt::formatter<fmt::string_view> {
    auto format(const Velmora::MatchEngine::ShootingTarget& target, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({}, {})", target.point ? target.point->name : "", target.clearance);
    }
};
