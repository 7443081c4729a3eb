#pragma once

#include "Content/Grounds/Scenery.h"

namespace Velmora::Content {

/// A point on a line round the pitch.
struct Station {
    Vector3 foot;
    /// Level, and away from the pitch.
    Vector3 outward;

    /// `section` is in metres: x outward, y up.
    Vector3 At(Vector2 section) const { return foot + outward * section.x + Axis::Up * section.y; }
};

/// Stations a few metres apart, from left to right as seen from the pitch.
using Perimeter = std::vector<Station>;

/// A closed rectangle with round corners, `margin` beyond the goal lines (x) and the touchlines (y).
Perimeter RoundThePitch(Vector2 margin, float cornerRadius);
/// A straight run behind the far touchline.
Perimeter AlongFarSide(float fromX, float toX, float z);
/// The two ends and the far side of a closed perimeter: where nothing can stand in a camera's way.
Perimeter Horseshoe(Perimeter ring);

/// One edge of a swept surface.
struct Edge {
    Vector2 section;
    Color color;
    /// The texture's v here. Its u is the distance along the perimeter times `uPerMetre`.
    float v = 0;
};

/// A surface that follows the perimeter between two edges, named as seen from its front.
void Sweep(MeshBuilder& mesh, const Perimeter& perimeter, Edge upper, Edge lower, float uPerMetre = 0);

} // namespace Velmora::Content
