/*
 * Shifts the end of a cross back toward its start, by a curve or by a fixed share of its length,
 * and loads both settings.
 */
#include "Code/MatchEngine/EngineOptions/EngineOptions_CrossBallSettings.h"

namespace Velmora::MatchEngine::EngineOptions {

// For a 40 m cross where the curve gives 2, the point lies 38 m from the start.
Vector3 EngineOptions_CrossBallSettings::CrossPoint(Vector3 start, Vector3 end) const {
    return end - Normalized(end - start) * distanceSubtractor.Evaluate(Distance(start, end));
}

// A share of 0.05 turns 40 m into 38; the default of 0 returns the end unchanged.
Vector3 EngineOptions_CrossBallSettings::TargetPointForDrag(Vector3 start, Vector3 end) const {
    return end - Normalized(end - start) * Distance(start, end) * dragMinusPerDistance;
}

void EngineOptions_CrossBallSettings::Read(const DataNode& data) {
    data.Require("distanceSubtractor", distanceSubtractor);
    data.Override("dragMinusPerDistance", dragMinusPerDistance);
}

} // namespace Velmora::MatchEngine::EngineOptions
