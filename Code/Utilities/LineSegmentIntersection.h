#pragma once

#include "Platform/Core/Maths.h"

namespace Velmora::Utilities {

/// A segment that meets others in the ground plane; heights play no part.
struct LineSegment2f {
    const Vector3 From;
    const Vector3 To;

    Vector3 Delta() const { return Flat(To - From); }

    /// t and u say how far along this segment and the other their lines cross; they are not numbers for parallel ones.
    bool TryIntersect(const LineSegment2f& other, Vector3& intersectionPoint, float& t, float& u) const;

    static float Fake2DCross(Vector3 a, Vector3 b) { return a.x * b.z - a.z * b.x; }
};

} // namespace Velmora::Utilities

namespace Velmora {
using Utilities::LineSegment2f;
} // namespace Velmora
