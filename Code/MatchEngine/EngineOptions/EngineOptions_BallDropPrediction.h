#pragma once

#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::EngineOptions {

/// Tunes where a player expects to meet a moving ball; see Ball::Predicter.
class EngineOptions_BallDropPrediction : public SerializedSingletonScriptable<EngineOptions_BallDropPrediction> {
public:
    float BallPrediction_Velocity_Pow = 1.55F;
    float BallPrediction_Velocity_Mod = 0.22F;
    float BallPrediction_Velocity_Per_Distance_Mod = -0.01F;
    float BallPrediction_Angle_Pow = 0.9F;
    float BallPrediction_Angle_Mod = 0.0009F;
    AnimationCurve BallPrediction_Angle_Effect_DistanceCurve; ///< Metres from the ball: factor on the lead
    AnimationCurve RelaxationToVelocityCurve; ///< Metres ahead of the nearest rival: factor on the ball's speed
    float BallPrediction_Velocity_YPow = 0.75F;
    float BallPrediction_Velocity_YMod = 0.425F;
    float BallPrediction_Velocity_Height_Mod_As_Minus = 0.08F;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine::EngineOptions

namespace Velmora::MatchEngine {
using EngineOptions::EngineOptions_BallDropPrediction;
} // namespace Velmora::MatchEngine
