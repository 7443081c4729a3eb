#pragma once

/// The measures, in metres, on which the solid pitch and the drawn one agree. It spans x 0..Length and z 0..Width.
namespace Velmora::Content::PitchLayout {

inline constexpr int Length = 85;
inline constexpr int Width = 60;

// The keeper may use his hands in exactly the penalty area.
inline constexpr float PenaltyAreaDepth = 14;
inline constexpr float PenaltyAreaWidth = 34.5F;
inline constexpr float GoalAreaDepth = 5;
inline constexpr float GoalAreaWidth = 17.32F;

inline constexpr float BallRadius = 0.11F;

// The mouth is measured inside the frame, which stands on the goal line. The net is a box behind it.
inline constexpr float GoalWidth = 7.32F;
inline constexpr float GoalHeight = 2.44F;
inline constexpr float GoalDepth = 2;
inline constexpr float PostRadius = 0.06F;

inline constexpr float BoardsBeyondTouchline = 4;
inline constexpr float BoardsBeyondGoalLine = 5;
inline constexpr float BoardHeight = 0.9F;

} // namespace Velmora::Content::PitchLayout
