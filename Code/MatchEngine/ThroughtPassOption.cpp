/*
 * Loads one pass option from a data node, where the name is required and the other fields keep
 * their defaults if left out.
 */
#include "Code/MatchEngine/ThroughtPassOption.h"

namespace Velmora::MatchEngine {

void ThroughtPassOption::Read(const DataNode& data) {
    data.Require("Name", Name);
    data.Override("DisableCrossing", DisableCrossing);
    data.Override("EnableUserInput", EnableUserInput);
    data.Override("TakerVelocityMultiplier", TakerVelocityMultiplier);
    data.Override("ToTargetGoalNetOnXAxis", ToTargetGoalNetOnXAxis);
    data.Override("ToTargetGoalNetOnZAxis", ToTargetGoalNetOnZAxis);
    data.Override("ToAttackMultiplier", ToAttackMultiplier);
    data.Override("Priority", Priority);
    data.Override("OnlyWhenRunningForward", OnlyWhenRunningForward);
    data.Override("IsEnabled", IsEnabled);
    // Order matters in this list, because the first entry decides how the user's pass is played.
    data.Override("PassTypes", PassTypes);
    data.Override("DebugColor", DebugColor);
}

} // namespace Velmora::MatchEngine
