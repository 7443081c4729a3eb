#pragma once

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Platform/Physics/PhysicsMaterial.h"

// The solid parts of the match-engine object. Each is added under a parent that stands at the origin.
namespace Velmora::Content {

/// For MatchManager::PlayerColliderMaterial: a body takes most of the pace off the ball.
inline constexpr PhysicsMaterial FootballerMaterial{.friction = 0.3F, .bounciness = 0.3F};

/// Which goal line: the one at x = 0, or the one at the pitch's length.
enum class PitchEnd { Left, Right };

/// The ground, the boards around it and the volumes beyond the touchlines.
void AddPitch(SceneObject& parent);
/// A goal with its frame, net and target points, and the volumes beyond its goal line.
MatchEngine::GoalNet& AddGoal(SceneObject& parent, PitchEnd end);
/// The ball, on the centre spot. Add it after the match manager, so that its shadow follows in the same frame.
MatchEngine::Ball& AddBall(SceneObject& parent);

} // namespace Velmora::Content
