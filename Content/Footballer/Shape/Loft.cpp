/*
 * Turns rows of ring numbers into skinned, textured tubes. Read stores each column of numbers as a
 * curve over the ring's index, so later steps can ask for a ring between two others. AddTo repeats
 * the shape for copies and sides, and AddHalves lays a front and a back grid, with positions from
 * OnRing and bones from WeightsAt. PointAt finds a surface point by height instead.
 */
#include "Content/Footballer/Shape/Loft.h"

#include <utility>

namespace Velmora::Content {

namespace {

constexpr float Millimetres = 1000;
constexpr Vector2 PlainCorner{0.95F, 0.05F};
constexpr std::size_t RingNumbers = 6;

// The sign is set aside because pow of a negative base with a fractional exponent is NaN; -0.25 to
// the power 0.5 gives -0.5 here. Tiny inputs become 0, since a small exponent would magnify the
// rounding noise of sin and cos.
float SignedPower(float value, float exponent) {
    return std::abs(value) < 1e-5F ? 0 : std::copysign(std::pow(std::abs(value), exponent), value);
}

} // namespace

void Loft::Read(const DataNode& data) {
    if (data.Has("only"))
        only = data["only"].As<FigureDetail>();
    data.Override("paired", paired);
    data.Require("sides", sides);
    data.Override("refinement", refinement);
    data.Override("squareness", squareness);
    data.Override("origin", origin);
    data.Override("tilt", tilt);
    data.Override("copies", copies);
    data.Override("shade", shade);
    if (data.Has("front")) {
        frontView = data["front"].As<Vector2>();
        data.Require("back", backView);
    }
    if (data.Has("bumps"))
        for (const auto& [x, y, width, tall, height] : data["bumps"].As<std::vector<std::array<float, 5>>>())
            bumps.push_back({{x, y}, {width, tall}, height});
    ReadRings(data["rings"]);
}

void Loft::AddTo(MeshBuilder& mesh, FigureDetail detail, float textureSize) const {
    if (only.value_or(detail) != detail)
        return;
    const int fineness = detail == FigureDetail::Menu ? refinement : 1;
    for (const Vector3& shift : copies) {
        AddHalves(mesh, BodySide::Right, shift, fineness, textureSize);
        if (paired)
            AddHalves(mesh, BodySide::Left, shift, fineness, textureSize);
    }
}

Vector3 Loft::PointAt(float height, float degrees) const {
    constexpr int Halvings = 16;
    float above = 0;
    auto below = static_cast<float>(bindings.size() - 1);
    // Bisects for the ring at this height, which needs `along` to fall from ring to ring. A height
    // above the top ends on ring 0, and one below the bottom ends next to the last ring.
    for (int step = 0; step < Halvings; ++step) {
        const float middle = (above + below) / 2;
        (along.Evaluate(middle) > height ? above : below) = middle;
    }
    return OnRing(above, degrees);
}

void Loft::ReadRings(const DataNode& data) {
    std::array<std::vector<AnimationCurve::Key>, RingNumbers> columns;
    for (const DataNode& ring : data.Items()) {
        // A row holds six numbers and a bone, 7 cells, or six numbers, two bones and the second
        // one's share, 9 cells.
        const bool blended = ring.Items().size() > RingNumbers + 1;
        const std::vector<DataNode> cells = ring.Items(RingNumbers + (blended ? 3 : 1));
        for (std::size_t column = 0; column < RingNumbers; ++column)
            columns[column].push_back({static_cast<float>(bindings.size()), cells[column].As<float>()});
        const auto bone = cells[RingNumbers].As<HumanBone>();
        bindings.push_back(blended ? Binding{bone, cells[RingNumbers + 1].As<HumanBone>(), cells.back().As<float>()}
                                   : Binding{bone, bone});
    }
    // A single ring leaves no span to build, and the unsigned `size() - 2` in WeightsAt would
    // wrap.
    if (bindings.size() < 2)
        data.Fail("needs at least two rings");
    auto column = columns.begin();
    // The curves are listed in the order of the numbers in a data row.
    for (AnimationCurve* curve : {&along, &centreX, &centreZ, &halfWidth, &front, &back})
        *curve = AnimationCurve(std::move(*column++));
}

void Loft::AddHalves(MeshBuilder& mesh, BodySide side, Vector3 shift, int fineness, float textureSize) const {
    const int spans = static_cast<int>(bindings.size()) - 1;
    const Vector3 mirror{SignOf(side), 1, 1};
    const Quaternion turn = Euler(tilt);
    const std::uint32_t firstVertex = mesh.VertexCount();
    for (const bool isBack : {false, true}) {
        mesh.AddSurface(sides * fineness / 2, spans * fineness, [&](float u, float v) {
            const float ring = v * static_cast<float>(spans);
            // The left one runs round the other way, which keeps its mirrored faces outward.
            const Vector3 point = OnRing(ring, (isBack ? 180.0F : 0.0F) + SignOf(side) * (u - 0.5F) * 180);
            // Uses the point before shift, tilt and mirroring, so copies and the left side share
            // one area of the texture. A back with a view of its own flips x, as it is seen from
            // behind.
            const Vector2 seen = Vector2{isBack && backView != frontView ? point.x : -point.x, -point.y} * Millimetres;
            const float light = shade.Evaluate(point.y);
            mesh.bones = WeightsAt(ring, side);
            return Vertex{.position = (origin + turn * (point + shift)) * mirror,
                          .uv = frontView ? ((isBack ? backView : *frontView) + seen) / textureSize : PlainCorner,
                          .color = Colors::White.Scaled(light)};
        });
    }
    mesh.SmoothNormals(firstVertex);
}

Vector3 Loft::OnRing(float ring, float degrees) const {
    // Squareness 2 gives exponent 1, a plain ellipse. At 4 the exponent is 0.5, and at 45 degrees
    // 0.71 becomes 0.84, which pushes the corner out.
    const float across = SignedPower(std::sin(degrees * DegreesToRadians), 2 / squareness);
    const float ahead = SignedPower(std::cos(degrees * DegreesToRadians), 2 / squareness);
    Vector3 point{centreX.Evaluate(ring) - across * halfWidth.Evaluate(ring), along.Evaluate(ring),
                  centreZ.Evaluate(ring) + ahead * (ahead > 0 ? front : back).Evaluate(ring)};
    // Scaling by `ahead` fades bumps out toward the sides, so there is no step where the back half
    // begins. The absolute x mirrors each bump across the middle.
    if (ahead > 0)
        point.z += BumpHeight({std::abs(point.x), point.y}) * ahead;
    return point;
}

float Loft::BumpHeight(Vector2 at) const {
    float height = 0;
    for (const Bump& bump : bumps)
        height += bump.height * std::exp(-SquaredLength((at - bump.centre) / bump.radii));
    return height;
}

BoneWeights Loft::WeightsAt(float ring, BodySide side) const {
    // Ring 2.25 takes 0.75 of ring 2 and 0.25 of ring 3. The limit lets the last ring work too: of
    // 5 rings, ring 4 uses the pair 3 and 4 with toLower = 1.
    const std::size_t index = std::min(static_cast<std::size_t>(ring), bindings.size() - 2);
    const float toLower = ring - static_cast<float>(index);
    std::array<float, MaxBones> shares{};
    for (const auto& [binding, share] : {std::pair{bindings[index], 1 - toLower}, {bindings[index + 1], toLower}}) {
        shares[BoneIndex(OnSide(side, binding.bone))] += share * (1 - binding.secondShare);
        shares[BoneIndex(OnSide(side, binding.second))] += share * binding.secondShare;
    }

    BoneWeights weights;
    for (std::size_t slot = 0; slot < weights.bones.size(); ++slot) {
        const auto heaviest = std::ranges::max_element(shares);
        weights.bones[slot] = static_cast<std::uint8_t>(heaviest - shares.begin());
        // Zeroing the share just taken makes the next pass find the next heaviest; shares beyond
        // the last slot are dropped.
        weights.weights[slot] = std::exchange(*heaviest, 0.0F);
    }
    return weights;
}

} // namespace Velmora::Content
