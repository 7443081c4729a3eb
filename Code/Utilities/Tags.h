#pragma once

#include <string_view>

/// The names by which the ball tells what it has met.
namespace Velmora::Tags {

inline constexpr std::string_view PLAYER_LAYER = "Player"; ///< Layers::Player
inline constexpr std::string_view BALL_LAYER = "Ball";     ///< Layers::Ball

// Solid things.
inline constexpr std::string_view GOALNET_TAG = "GoalNet";
inline constexpr std::string_view GOALOUT_TAG = "GoalOut";
inline constexpr std::string_view WOODWORK_TAG = "Woodwork";

// Volumes.
inline constexpr std::string_view GOAL_ACTION_TAG = "GoalAction";
inline constexpr std::string_view OUT_ACTION_TAG = "OutAction";
inline constexpr std::string_view THROW_IN_ACTION_TAG = "ThrowInAction";

} // namespace Velmora::Tags
