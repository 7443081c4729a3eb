/*
 * Holds the numbers that tune the prediction for crosses, kept apart from those for other balls so
 * that either set can change alone. The initializers stand until Read runs over them, so code that
 * uses the values earlier works with the defaults.
 */
#pragma once

#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::EngineOptions {

/// Tunes where a player expects to meet a cross; see Ball::CrossModePredicter.
class EngineOptions_BallDropPredictionForCrosses
    : public SerializedSingletonScriptable<EngineOptions_BallDropPredictionForCrosses> {
public:
    float Angle_Pow = 2;
    float Angle_Mod = 0.01F;
    float DistToAngle_Pow = 1.2F;
    float CrossHeight_Pow = 0.01F;
    float CrossHeight_Mod = 1;
    float DistanceToBallPow = 1;
    float DistanceToBallMod = 1;
    float PlayerVelocityDivider = 7;
    float PlayerVelocityMul = 2;
    float Velocity_Height_Mod_As_Minus = 0.1F;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine::EngineOptions

namespace Velmora::MatchEngine {
using EngineOptions::EngineOptions_BallDropPredictionForCrosses;
} // namespace Velmora::MatchEngine
