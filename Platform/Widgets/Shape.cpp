/*
 * Builds the outline in two stages: the four corners are moved inwards for the slants, then each
 * is replaced by an arc if there is a radius. An empty polygon means that the slants leave no
 * width.
 */
#include "Platform/Widgets/Shape.h"

#include <array>

namespace Velmora {
namespace {

// Neighbouring arcs can meet halfway along an edge; dropping near-equal points, the first one
// included, avoids edges of almost no length.
void AddCorner(std::vector<Vector2>& polygon, Vector2 point) {
    constexpr float SamePoint = 0.05F;
    if (polygon.empty() || std::min(Distance(polygon.back(), point), Distance(polygon.front(), point)) > SamePoint)
        polygon.push_back(point);
}

/// The arc that touches both edges of a corner, and takes at most half of either.
void AddArc(std::vector<Vector2>& polygon, Vector2 before, Vector2 corner, Vector2 after, float radius) {
    const Vector2 toBefore = Normalized(before - corner);
    const Vector2 toAfter = Normalized(after - corner);
    const float halfAngle = std::acos(Dot(toBefore, toAfter)) / 2;
    const float shorterEdge = std::min(Distance(before, corner), Distance(after, corner));
    // An arc touches the edge at radius / tan(halfAngle) from the corner. In a square corner with
    // edges of 100 and 40 the limit is 20, which also makes an infinite radius finite.
    radius = std::min(radius, shorterEdge / 2 * std::tan(halfAngle));

    const Vector2 center = corner + Normalized(toBefore + toAfter) * (radius / std::sin(halfAngle));
    // The direction to the previous corner, turned a quarter anticlockwise, points from the centre
    // to the first touching point.
    const float start = std::atan2(toBefore.x, -toBefore.y);
    const int steps = 2 + static_cast<int>(std::sqrt(radius) * 1.3F);
    for (int step = 0; step <= steps; ++step) {
        const float angle = start + (Pi - 2 * halfAngle) * step / steps;
        AddCorner(polygon, center + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
}

} // namespace

std::vector<Vector2> Shape::Polygon(Rect rect) const {
    const float left = leftSlant * rect.Size().y;
    const float right = rightSlant * rect.Size().y;
    // Slants only move corners inwards: at height 40 a left slant of 0.5 moves the top left corner
    // 20 right, and -0.5 moves the bottom left one instead.
    const std::array<Vector2, 4> corners{{{rect.min.x - std::min(left, 0.0F), rect.min.y},
                                          {rect.max.x - std::max(right, 0.0F), rect.min.y},
                                          {rect.max.x + std::min(right, 0.0F), rect.max.y},
                                          {rect.min.x + std::max(left, 0.0F), rect.max.y}}};
    if (corners[1].x <= corners[0].x || corners[2].x <= corners[3].x)
        return {};
    if (cornerRadius <= 0)
        return {corners.begin(), corners.end()};

    std::vector<Vector2> polygon;
    for (std::size_t i = 0; i < corners.size(); ++i)
        AddArc(polygon, corners[(i + 3) % 4], corners[i], corners[(i + 1) % 4], cornerRadius);
    return polygon;
}

} // namespace Velmora
