/*
 * Works out a keeper's stance from three curves loaded from data, driven by the ball's sideways
 * position and by how far it is from his own goal.
 */
#include "Code/MatchEngine/GKSettings.h"

namespace Velmora::MatchEngine {

GKStance GKSettings::GKPosition(Vector3 ballPosition, float teamBallProgress, float fieldYSize) const {
    // The curve gives an offset from the middle, so half the width is added below. With a width of
    // 60 and the ball at z 45, the curve is read at 0.75; a result of 2 and a factor of 0.5 give z
    // 31.
    const float side = shieldSideLengthCurve.Evaluate(ballPosition.z / fieldYSize) *
                       shieldSideByForwardCurve.Evaluate(teamBallProgress);
    return {shieldForwardRadiusCurve.Evaluate(teamBallProgress), side + fieldYSize * 0.5F};
}

void GKSettings::Read(const DataNode& data) {
    data.Require("shieldSideLengthCurve", shieldSideLengthCurve);
    data.Require("shieldForwardRadiusCurve", shieldForwardRadiusCurve);
    data.Require("shieldSideByForwardCurve", shieldSideByForwardCurve);
}

} // namespace Velmora::MatchEngine
