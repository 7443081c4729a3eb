/*
 * Makes lines of stations round or beside the pitch and sweeps surfaces along them. The makers
 * keep the stations in one direction, left to right as seen from the pitch, and Sweep relies on
 * that for the side its faces show.
 */
#include "Content/Grounds/Perimeter.h"

#include "Content/Match/PitchLayout.h"

namespace Velmora::Content {
namespace {

constexpr float StationSpacing = 4.4F;
constexpr int FewestCornerSteps = 8;
constexpr float CornerSpacing = 2.6F;

/// Leaves out the last station, which whatever follows supplies.
void AddStraight(Perimeter& perimeter, Vector3 from, Vector3 to, Vector3 outward) {
    // A run of 22 m gives five steps of 4.4 m, hence five stations here and a sixth from the
    // caller. One shorter than half the spacing adds none.
    const float steps = std::round(Distance(from, to) / StationSpacing);
    for (float step = 0; step < steps; ++step)
        perimeter.push_back({Lerp(from, to, step / steps), outward});
}

} // namespace

Perimeter RoundThePitch(Vector2 margin, float cornerRadius) {
    const Vector3 toCorner = PitchLayout::Centre + Vector3(margin.x - cornerRadius, 0, margin.y - cornerRadius);
    constexpr std::array<Vector3, 4> Corners{{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}};
    const auto pivot = [&](std::size_t corner) { return PitchLayout::Centre + toCorner * Corners[corner % 4]; };

    // A radius of 5 m would need only 3 steps by spacing, so it gets the minimum of 8; 20 m gets
    // 12.
    const int cornerSteps = std::max(FewestCornerSteps, RoundToInt(cornerRadius * Pi / 2 / CornerSpacing));
    Perimeter ring;
    // The ring starts at the near left corner, facing the near side. Horseshoe depends on this:
    // what it removes lies at the start and the end of the ring, and what remains is one unbroken
    // run.
    Vector3 outward = -Axis::Forward;
    for (std::size_t corner = 0; corner < Corners.size(); ++corner) {
        for (int step = 0; step < cornerSteps; ++step) {
            ring.push_back({pivot(corner) + outward * cornerRadius, outward});
            outward = Yaw(90.0F / static_cast<float>(cornerSteps)) * outward;
        }
        AddStraight(ring, pivot(corner) + outward * cornerRadius, pivot(corner + 1) + outward * cornerRadius, outward);
    }
    // Repeats the first station, so that loops over neighbouring pairs close the ring and the
    // texture runs on to the seam.
    ring.push_back(ring.front());
    return ring;
}

Perimeter AlongFarSide(float fromX, float toX, float z) {
    Perimeter run;
    AddStraight(run, {fromX, 0, z}, {toX, 0, z}, Axis::Forward);
    run.push_back({{toX, 0, z}, Axis::Forward});
    return run;
}

Perimeter Horseshoe(Perimeter ring) {
    // The tolerance keeps the two ends, whose outward z may be slightly off zero after the
    // repeated turns.
    std::erase_if(ring, [](const Station& station) { return station.outward.z < -0.01F; });
    return ring;
}

void Sweep(MeshBuilder& mesh, const Perimeter& perimeter, Edge upper, Edge lower, float uPerMetre) {
    const Vector2 rise = upper.section - lower.section;
    float along = 0;
    Vector3 previous = perimeter.front().At(lower.section);
    for (const Station& station : perimeter) {
        along += Distance(previous, station.At(lower.section));
        previous = station.At(lower.section);
        // At right angles to the section: a wall that rises straight up faces the pitch, and a
        // tread that runs outward faces up.
        const Vector3 normal = Axis::Up * rise.x - station.outward * rise.y;
        const std::uint32_t top =
            mesh.AddVertex({station.At(upper.section), normal, {along * uPerMetre, upper.v}, upper.color});
        mesh.AddVertex({station.At(lower.section), normal, {along * uPerMetre, lower.v}, lower.color});
        if (&station != &perimeter.front())
            mesh.AddQuad(top - 2, top, top + 1, top - 1);
    }
}

} // namespace Velmora::Content
