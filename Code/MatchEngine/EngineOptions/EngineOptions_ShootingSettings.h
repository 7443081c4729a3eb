#pragma once

#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::EngineOptions {

/// How the room for a shot changes its power.
class EngineOptions_ShootingSettings : public SerializedSingletonScriptable<EngineOptions_ShootingSettings> {
public:
    AnimationCurve shootPowerModByAngleFree; ///< Degrees clear of the nearest opponent: factor

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine::EngineOptions

namespace Velmora::MatchEngine {
using EngineOptions::EngineOptions_ShootingSettings;
} // namespace Velmora::MatchEngine
