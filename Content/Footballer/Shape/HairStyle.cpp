/*
 * Grows a head of hair from a named entry in the hair data. Build bends a grid round the head
 * loft: ShellAt places each vertex and asks ThicknessAt how far it stands off the scalp. The
 * style's loose lofts are added afterwards. The shell hangs wholly on the head bone, while those
 * lofts bring bones of their own.
 */
#include "Content/Footballer/Shape/HairStyle.h"

#include "Content/Footballer/Shape/BodyMesh.h"
#include "Platform/Core/Resources.h"

namespace Velmora::Content {

namespace {

/// Columns and rows of the shell.
constexpr glm::ivec2 MatchGrid{12, 5};
constexpr glm::ivec2 MenuGrid{60, 22};
/// Keeps the shell's flat faces clear of the round skull, in metres.
constexpr float MatchClearance = 0.005F;
constexpr float MenuClearance = 0.0012F;
/// The hair thins to nothing from this far down toward the hairline.
constexpr float TaperFrom = 0.8F;
/// The heights between which the sides' thickness gives way to the top's.
constexpr float SidesUntil = 0.03F;
constexpr float TopFrom = 0.09F;
constexpr float RootShade = 0.72F;
constexpr float PartTextureSize = 300;

/// A smooth, even unevenness, -1..1.
float Lumps(Vector3 point) {
    // A sine repeats every 2 * pi / 190 = 0.033, so the lumps are about three centimetres apart.
    const Vector3 p = point * 190.0F;
    return (std::sin(p.x + 1.7F * std::sin(p.z)) + std::sin(p.y + 1.7F * std::sin(p.x)) +
            std::sin(p.z + 1.7F * std::sin(p.y))) /
           3;
}

} // namespace

std::optional<HairStyle> HairStyle::Named(std::string_view name) {
    const DataNode data = Resources::ReadData("Footballer/Hair");
    if (!data["styles"].Has(name))
        return std::nullopt;
    HairStyle style;
    // The shared hairline goes in first because Read may replace it with the style's own.
    data.Require("hairline", style.hairline);
    style.Read(data["styles"][name]);
    return style;
}

MeshData HairStyle::Build(FigureDetail detail) const {
    const Loft head = ReadHead();
    const glm::ivec2 grid = detail == FigureDetail::Menu ? MenuGrid : MatchGrid;
    const float clearance = detail == FigureDetail::Menu ? MenuClearance : MatchClearance;

    MeshBuilder mesh;
    mesh.bones = BoneWeights{.bones = {ToInt(HumanBone::Head)}};
    mesh.AddSurface(grid.x, grid.y, [&](float u, float v) {
        // u = 0.5 faces the front, which puts the seam between u = 0 and u = 1 at the back of the
        // head.
        Vertex vertex = ShellAt(head, (u - 0.5F) * 360, v);
        // The last row gets no clearance, so the shell's edge comes down to the skin. The push
        // outward is taken in the head's own space, before the origin is added.
        vertex.position += Normalized(vertex.position) * (v < 1 ? clearance : 0) + head.Origin();
        vertex.uv = {u, v};
        return vertex;
    });
    mesh.SmoothNormals();
    for (const Loft& part : parts)
        part.AddTo(mesh, detail, PartTextureSize);
    return mesh.Build();
}

void HairStyle::Read(const DataNode& data) {
    data.Override("grain", grain);
    data.Override("opacity", opacity);
    data.Override("hairline", hairline);
    data.Override("top", top);
    data.Override("sides", sides);
    data.Override("ruffle", ruffle);
    data.Override("hangsFrom", hangsFrom);
    data.Override("parts", parts);
    if (data.Has("tufts"))
        for (const auto& [x, y, z, wide, tall, deep, height] : data["tufts"].As<std::vector<std::array<float, 7>>>())
            tufts.push_back({{x, y, z}, {wide, tall, deep}, height});
}

Vertex HairStyle::ShellAt(const Loft& head, float degrees, float down) const {
    // Heights crowd toward the crown, where the skull is flat, so that the rows lie evenly over it.
    const float height = Lerp(head.Top(), hairline.Evaluate(std::abs(degrees)), std::pow(down, 1.7F));
    // Below `hangsFrom` the outline is still taken at that height and only y goes on down, so the
    // hair drops as a straight wall.
    Vector3 scalp = head.PointAt(std::max(height, hangsFrom), degrees);
    const Vector3 outward = Normalized(scalp);
    scalp.y = height;

    const float edge = InverseLerp(TaperFrom, 1, down);
    // A quarter circle rounds off the edge: at down = 0.9, edge is 0.5 and fullness 0.87; at 1 it
    // is 0. The root needs edge within -1..1.
    const float fullness = std::sqrt(1 - edge * edge);
    return {
        .position = scalp + outward * (ThicknessAt(scalp) * fullness),
        .color =
            Colors::White.Scaled(Lerp(1, RootShade, down * down)).WithAlpha(opacity < 1 ? Lerp(0.4F, 1, fullness) : 1)};
}

// A tuft is a soft bell, with its full height at the centre and 37% of it one radius away. Ruffle
// can pull the sum below zero, and the clamp then stops the shell from sinking into the scalp.
float HairStyle::ThicknessAt(Vector3 scalp) const {
    float thickness = Lerp(sides, top, glm::smoothstep(SidesUntil, TopFrom, scalp.y)) + ruffle * Lumps(scalp);
    for (const Tuft& tuft : tufts)
        thickness += tuft.height * std::exp(-SquaredLength((scalp - tuft.centre) / tuft.radii));
    return std::max(thickness, 0.0F);
}

} // namespace Velmora::Content
