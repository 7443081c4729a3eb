/*
 * Loads the curve that scales shot power by free angle; it has no default, hence Require.
 */
#include "Code/MatchEngine/EngineOptions/EngineOptions_ShootingSettings.h"

namespace Velmora::MatchEngine::EngineOptions {

void EngineOptions_ShootingSettings::Read(const DataNode& data) {
    data.Require("shootPowerModByAngleFree", shootPowerModByAngleFree);
}

} // namespace Velmora::MatchEngine::EngineOptions
