#pragma once

#include <vector>

#include "Platform/Core/Maths.h"

namespace Velmora {

/// The outline that an image is cut to within its rectangle. Its edges are smooth at any size.
struct Shape {
    /// How far each side leans to the right for every unit of height; negative leans left.
    float leftSlant = 0;
    float rightSlant = 0;
    /// In canvas units. Half the height or more gives a pill or a disc.
    float cornerRadius = 0;

    static constexpr Shape Slanted(float slant) { return {slant, slant}; }
    static constexpr Shape Rounded(float radius) { return {0, 0, radius}; }
    static constexpr Shape Round() { return Rounded(Infinity); }

    /// A convex polygon, anticlockwise.
    std::vector<Vector2> Polygon(Rect rect) const;
};

} // namespace Velmora
