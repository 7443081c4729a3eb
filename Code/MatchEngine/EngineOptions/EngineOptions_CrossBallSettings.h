#pragma once

#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::EngineOptions {

/// Where a cross is aimed, and where it is expected.
class EngineOptions_CrossBallSettings : public SerializedSingletonScriptable<EngineOptions_CrossBallSettings> {
public:
    AnimationCurve distanceSubtractor; ///< Metres: metres by which the aim is pulled back
    float dragMinusPerDistance = 0;    ///< The share of its length by which the air makes a cross fall short.

    Vector3 CrossPoint(Vector3 start, Vector3 end) const;
    Vector3 TargetPointForDrag(Vector3 start, Vector3 end) const;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine::EngineOptions

namespace Velmora::MatchEngine {
using EngineOptions::EngineOptions_CrossBallSettings;
} // namespace Velmora::MatchEngine
