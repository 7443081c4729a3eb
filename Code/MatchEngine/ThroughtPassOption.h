#pragma once

#include <string>
#include <vector>

#include "Code/MatchEngine/Players/PassType.h"
#include "Platform/Core/DataNode.h"

namespace Velmora::MatchEngine {

/// One way to place a pass relative to its receiver.
struct ThroughtPassOption {
    std::string Name;
    bool DisableCrossing = false;
    bool EnableUserInput = false;
    float TakerVelocityMultiplier = 0; ///< How much of the receiver's run is added.
    // Shares, 0..1, of the way from the receiver to the goal: along the pitch, across it, and straight.
    float ToTargetGoalNetOnXAxis = 0;
    float ToTargetGoalNetOnZAxis = 0;
    float ToAttackMultiplier = 0;
    int Priority = 0;
    bool OnlyWhenRunningForward = false;
    bool IsEnabled = false;
    /// The user's pass is played as the first of these, whichever button asked for it.
    std::vector<Players::PassType> PassTypes{Players::PassType::ShortPass, Players::PassType::LongPass};
    Color DebugColor = Colors::Clear;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine
