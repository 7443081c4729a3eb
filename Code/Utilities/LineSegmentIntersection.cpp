/*
 * Finds where two lines cross in the ground plane, then tests that the point lies on both
 * segments.
 */
#include "Code/Utilities/LineSegmentIntersection.h"

namespace Velmora::Utilities {

bool LineSegment2f::TryIntersect(const LineSegment2f& other, Vector3& intersectionPoint, float& t, float& u) const {
    intersectionPoint = {};
    const float crossing = Fake2DCross(Delta(), other.Delta());
    if (crossing == 0) {
        t = u = std::numeric_limits<float>::quiet_NaN();
        return false;
    }

    // For (0,0,0)-(4,0,0) and (1,0,-1)-(1,0,1), crossing is 8, t is 2/8 = 0.25 and u is 4/8 = 0.5,
    // so they meet at (1,0,0).
    t = Fake2DCross(other.From - From, other.Delta()) / crossing;
    u = Fake2DCross(other.From - From, Delta()) / crossing;
    const bool onBoth = t >= 0 && t <= 1 && u >= 0 && u <= 1;
    if (onBoth)
        intersectionPoint = From + Delta() * t;
    return onBoth;
}

} // namespace Velmora::Utilities
