/*
 * Loads the tuning values for meeting a cross from a data node into the settings object, one key
 * to a field.
 */
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallDropPredictionForCrosses.h"

namespace Velmora::MatchEngine::EngineOptions {

// Every setting here is a plain number with a default in the class, so all go through Override and
// none through Require.
void EngineOptions_BallDropPredictionForCrosses::Read(const DataNode& data) {
    data.Override("Angle_Pow", Angle_Pow);
    data.Override("Angle_Mod", Angle_Mod);
    data.Override("DistToAngle_Pow", DistToAngle_Pow);
    data.Override("CrossHeight_Pow", CrossHeight_Pow);
    data.Override("CrossHeight_Mod", CrossHeight_Mod);
    data.Override("DistanceToBallPow", DistanceToBallPow);
    data.Override("DistanceToBallMod", DistanceToBallMod);
    data.Override("PlayerVelocityDivider", PlayerVelocityDivider);
    data.Override("PlayerVelocityMul", PlayerVelocityMul);
    data.Override("Velocity_Height_Mod_As_Minus", Velocity_Height_Mod_As_Minus);
}

} // namespace Velmora::MatchEngine::EngineOptions
