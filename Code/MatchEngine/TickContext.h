#pragma once

#include "Code/MatchEngine/Enums/MatchStatus.h"
#include "Code/MatchEngine/Forward.h"
#include "Code/MatchEngine/Tactics/TeamBehaviour.h"

#include <span>

namespace Velmora::MatchEngine {

/// One tick of the match as one side sees it. The match manager fills it for the side; the side sets
/// `isInputControlled` and refreshes `matchStatus` before it hands it to each player.
struct TickContext {
    bool isInputControlled = false; ///< The user steers this player this tick.
    float time = 0;                 ///< Scaled seconds since start.
    float deltaTime = 0;
    int fieldEndX = 0; ///< Pitch length in metres.
    int fieldEndY = 0; ///< Pitch width in metres, along z.
    MatchStatus matchStatus = MatchStatus::NotPlaying;
    TeamBehaviour teamBehaviour = TeamBehaviour::BallChasing;
    float offsideLine = 0;    ///< x of the line that this side's attackers must not pass.
    float ourOffsideLine = 0; ///< x of the line that this side's defenders hold.
    Ball* ball = nullptr;
    GoalNet* goalNet = nullptr; ///< The goal this side defends.
    GoalNet* targetGoalNet = nullptr;
    std::span<PlayerBase* const> teammates;
    std::span<PlayerBase* const> opponents;
};

} // namespace Velmora::MatchEngine
