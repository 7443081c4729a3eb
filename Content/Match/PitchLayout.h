#pragma once

#include "Platform/Core/Maths.h"

/// The measures, in metres, on which the solid pitch and the drawn one agree. It spans x 0..Length and z 0..Width.
namespace Velmora::Content::PitchLayout {

inline constexpr int Length = 85;
inline constexpr int Width = 60;
inline constexpr Vector3 Centre{Length / 2.0F, 0, Width / 2.0F};

// The keeper may use his hands in exactly the penalty area.
inline constexpr float PenaltyAreaDepth = 14;
inline constexpr float PenaltyAreaWidth = 34.5F;
inline constexpr float GoalAreaDepth = 5;
inline constexpr float GoalAreaWidth = 17.32F;

/// A little over life size. Below 0.127 a player who has walked up to a still ball can stop short of touching it,
/// because his capsule narrows toward the ground.
inline constexpr float BallRadius = 0.135F;

// The mouth is measured inside the frame, which stands on the goal line. The net is a box behind it.
inline constexpr float GoalWidth = 7.32F;
inline constexpr float GoalHeight = 2.44F;
inline constexpr float GoalDepth = 2;
inline constexpr float PostRadius = 0.06F;

inline constexpr float BoardsBeyondTouchline = 4;
inline constexpr float BoardsBeyondGoalLine = 5;
inline constexpr float BoardHeight = 0.9F;

/// Takes what is laid out about the middle of a goal line, with +x leading into the pitch, to one of the two ends.
inline Matrix4 AtEnd(bool isFarEnd) {
    return Compose({isFarEnd ? Length : 0, 0, Centre.z}, Yaw(isFarEnd ? 180 : 0));
}

} // namespace Velmora::Content::PitchLayout
