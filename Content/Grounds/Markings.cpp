/*
 * Lays the pitch markings as flat strips of mesh. Each vertex carries its distance from the middle
 * of the line in the texture's v, and the shader draws the paint from that. Lines, arcs and spots
 * share this convention, and ModelMarkings combines them: first what lies in the middle, then the
 * same set for each end through the builder's placement.
 */
#include "Content/Grounds/Markings.h"

#include "Content/Match/PitchLayout.h"

namespace Velmora::Content {
namespace {

/// A line's strip is far wider than its paint, which leaves the shader room to smooth the edges from any distance.
constexpr float StripReach = 0.35F;
// Lengthens a line at both ends, so that two lines meeting at a right angle fill the corner
// between them.
constexpr float HalfLineWidth = 0.06F;
constexpr float LongestPiece = 8;

constexpr float CircleRadius = 8;
constexpr float CornerRadius = 1;
constexpr float SpotRadius = 0.1F;
constexpr float PenaltySpot = 9.5F;
/// Depth and half width.
constexpr Vector2 PenaltyArea{PitchLayout::PenaltyAreaDepth, PitchLayout::PenaltyAreaWidth / 2};
constexpr Vector2 GoalArea{PitchLayout::GoalAreaDepth, PitchLayout::GoalAreaWidth / 2};

Vertex Painted(Vector3 position, float metresFromLine) {
    return {position, Axis::Up, {0, metresFromLine}};
}

/// Angles are yaws away from +x.
void AddArc(MeshBuilder& mesh, Vector3 centre, float radius, float from, float to) {
    // Large arcs take a piece for every 4 degrees, small ones for every 12. The centre circle thus
    // gets 90 pieces of about 0.56 m.
    const int pieces = RoundToInt(std::abs(to - from) / (radius > 2 ? 4.0F : 12.0F));
    mesh.AddSurface(pieces, 1, [&](float u, float v) {
        const float offset = Lerp(-StripReach, StripReach, v);
        return Painted(centre + Yaw(Lerp(from, to, u)) * Axis::Right * (radius + offset), offset);
    });
}

void AddSpot(MeshBuilder& mesh, Vector3 centre) {
    mesh.AddSurface(16, 2, [&](float u, float v) {
        // The rings lie at radius 0, 0.1 and 0.45 m. The distance stays 0 over the inner two,
        // which makes the disc solid, and reaches 0.35 at the rim.
        const float offset = v > 0.5F ? StripReach : 0;
        return Painted(centre + Yaw(360 * u) * Axis::Right * (v > 0 ? SpotRadius + offset : 0), offset);
    });
}

// Draws three sides; the fourth lies on the goal line, which AddEnd paints.
void AddArea(MeshBuilder& mesh, Vector2 area) {
    AddPaintedLine(mesh, {area.x, 0, -area.y}, {area.x, 0, area.y});
    for (const float side : {-area.y, area.y})
        AddPaintedLine(mesh, {0, 0, side}, {area.x, 0, side});
}

void AddEnd(MeshBuilder& mesh) {
    constexpr Vector3 Corner{0, 0, PitchLayout::Centre.z};
    AddPaintedLine(mesh, -Corner, Corner);
    // One touchline for each end: the other end is turned round, so its line falls on the opposite
    // side.
    AddPaintedLine(mesh, Corner, Corner + Vector3(PitchLayout::Length, 0, 0));
    AddArc(mesh, Corner, CornerRadius, 0, 90);
    AddArc(mesh, -Corner, CornerRadius, -90, 0);

    AddArea(mesh, PenaltyArea);
    AddArea(mesh, GoalArea);
    AddSpot(mesh, Axis::Right * PenaltySpot);
    // The angle at which the circle round the spot crosses the front of the penalty area, so that
    // the arc shows only beyond it. If that front were 4 m from the spot, acos(4 / 8) would give
    // 60 degrees.
    const float outsideArea = std::acos((PenaltyArea.x - PenaltySpot) / CircleRadius) * RadiansToDegrees;
    AddArc(mesh, Axis::Right * PenaltySpot, CircleRadius, -outsideArea, outsideArea);
}

} // namespace

void AddPaintedLine(MeshBuilder& mesh, Vector3 from, Vector3 to) {
    const Vector3 along = Normalized(to - from);
    const Vector3 across = Cross(Axis::Up, along);
    // Rounds up, so a line of 20 m gets three pieces. The two points must differ, or the line has
    // no direction.
    mesh.AddSurface(static_cast<int>(std::ceil(Distance(from, to) / LongestPiece)), 1, [&](float u, float v) {
        const float offset = Lerp(-StripReach, StripReach, v);
        return Painted(Lerp(from - along * HalfLineWidth, to + along * HalfLineWidth, u) + across * offset, offset);
    });
}

void ModelMarkings(MeshBuilder& mesh) {
    // The halfway line and circle use ground coordinates, so they come before the loop sets a
    // placement, which stays set afterwards.
    AddPaintedLine(mesh, {PitchLayout::Centre.x, 0, 0}, {PitchLayout::Centre.x, 0, PitchLayout::Width});
    AddArc(mesh, PitchLayout::Centre, CircleRadius, 0, 360);
    AddSpot(mesh, PitchLayout::Centre);
    for (const bool isFarEnd : {false, true}) {
        mesh.placement = PitchLayout::AtEnd(isFarEnd);
        AddEnd(mesh);
    }
}

} // namespace Velmora::Content
