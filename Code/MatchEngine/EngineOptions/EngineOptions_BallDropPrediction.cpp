/*
 * Loads the tuning values for meeting a moving ball from a data node into the settings object.
 * Each key is a string of its own, so renaming a field does not rename its key in the data.
 */
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallDropPrediction.h"

namespace Velmora::MatchEngine::EngineOptions {

void EngineOptions_BallDropPrediction::Read(const DataNode& data) {
    data.Override("BallPrediction_Velocity_Pow", BallPrediction_Velocity_Pow);
    data.Override("BallPrediction_Velocity_Mod", BallPrediction_Velocity_Mod);
    data.Override("BallPrediction_Velocity_Per_Distance_Mod", BallPrediction_Velocity_Per_Distance_Mod);
    data.Override("BallPrediction_Angle_Pow", BallPrediction_Angle_Pow);
    data.Override("BallPrediction_Angle_Mod", BallPrediction_Angle_Mod);
    // The two curves have no initializer in the class and are read with Require, while the
    // numbers, which have defaults, go through Override. A new setting should follow the same
    // split.
    data.Require("BallPrediction_Angle_Effect_DistanceCurve", BallPrediction_Angle_Effect_DistanceCurve);
    data.Require("RelaxationToVelocityCurve", RelaxationToVelocityCurve);
    data.Override("BallPrediction_Velocity_YPow", BallPrediction_Velocity_YPow);
    data.Override("BallPrediction_Velocity_YMod", BallPrediction_Velocity_YMod);
    data.Override("BallPrediction_Velocity_Height_Mod_As_Minus", BallPrediction_Velocity_Height_Mod_As_Minus);
}

} // namespace Velmora::MatchEngine::EngineOptions
