#pragma once

#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine {

struct GKStance {
    float forwardRadius = 0; ///< Metres off the goal line.
    float sideZ = 0;
};

/// Where a keeper stands while no shot is on its way.
class GKSettings : public SerializedSingletonScriptable<GKSettings> {
public:
    AnimationCurve shieldSideLengthCurve;    ///< The ball's z, 0..1: metres from the middle of the goal
    AnimationCurve shieldForwardRadiusCurve; ///< Ball progress: metres off his line
    AnimationCurve shieldSideByForwardCurve; ///< Ball progress: factor on the sideways metres

    GKStance GKPosition(Vector3 ballPosition, float teamBallProgress, float fieldYSize) const;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine
