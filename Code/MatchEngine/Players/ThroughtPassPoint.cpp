/*
 * Turns a pass option's settings into a concrete spot for one receiver, copying the option's flags
 * alongside.
 */
#include "Code/MatchEngine/Players/ThroughtPassPoint.h"

#include "Code/MatchEngine/EngineSettings.h"

namespace Velmora::MatchEngine {

ThroughtPassPoint::ThroughtPassPoint(const ThroughtPassOption& option, Vector3 position, Vector3 lead, Vector3 goal)
    : Priority(option.Priority), EnableUserInput(option.EnableUserInput),
      OnlyWhenRunningForward(option.OnlyWhenRunningForward), DisableCrossing(option.DisableCrossing),
      OptionName(option.Name), DebugColor(option.DebugColor), PassTypes(option.PassTypes) {
    const Vector3 towardGoal{Lerp(position.x, goal.x, option.ToTargetGoalNetOnXAxis), position.y,
                             Lerp(position.z, goal.z, option.ToTargetGoalNetOnZAxis)};
    // With x 60, goal 100 and an x share of 0.25, towardGoal is 70. A lead of 8 times 0.5 makes
    // 74, and an attack multiplier of 0.5 ends at 87.
    Position = Lerp(towardGoal + lead * option.TakerVelocityMultiplier, goal, option.ToAttackMultiplier);
}

} // namespace Velmora::MatchEngine
