/*
 * Builds meshes from shapes that all end in AddVertex and AddTriangle. AddVertex applies the pen,
 * so placement and colour are baked in at once and later changes to the pen leave earlier vertices
 * alone. Round shapes are formulas that AddSurface samples on a grid. SmoothNormals needs the
 * triangles in place, so it comes after the shapes and before Build.
 */
#include "Platform/Rendering/MeshBuilder.h"

#include <map>
#include <utility>

namespace Velmora {
namespace {

constexpr float FullTurn = 2 * Pi;

Vector3 Unit(Vector3 direction) {
    const float length = glm::length(direction);
    // A direction without length becomes straight up, which avoids dividing by zero.
    return length > 0 ? direction / length : Vector3(0, 1, 0);
}

/// The same for positions that differ by rounding alone.
std::array<long, 3> WeldKey(Vector3 position) {
    // Positions snap to a grid of 0.2 mm: 0.1 and 0.10001 both give 500.
    constexpr float StepsPerMetre = 5000;
    const Vector3 steps = position * StepsPerMetre;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

} // namespace

std::uint32_t MeshBuilder::AddVertex(Vertex vertex) {
    vertex.position = placement * Vector4(vertex.position, 1);
    // The 0 keeps the shift in placement out of the normal.
    vertex.normal = Unit(placement * Vector4(vertex.normal, 0));
    vertex.color = vertex.color * color;
    mesh.vertices.push_back(vertex);
    if (bones)
        mesh.skin.push_back(*bones);
    return VertexCount() - 1;
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Skipped numbers get empty lists, so each list stays in step with its material.
    if (std::ssize(mesh.submeshes) <= submesh)
        mesh.submeshes.resize(submesh + 1);
    mesh.submeshes[submesh].insert(mesh.submeshes[submesh].end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddQuad(Vector3 topLeft, Vector3 topRight, Vector3 bottomRight, Vector3 bottomLeft, UvRect uv) {
    // The cross product of the diagonals points out of the front. Its length does not matter,
    // since AddVertex makes it a unit.
    const Vector3 normal = glm::cross(bottomRight - topLeft, bottomLeft - topRight);
    const std::uint32_t first = AddVertex({topLeft, normal, uv.At({0, 0})});
    AddVertex({topRight, normal, uv.At({1, 0})});
    AddVertex({bottomRight, normal, uv.At({1, 1})});
    AddVertex({bottomLeft, normal, uv.At({0, 1})});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void MeshBuilder::AddBox(Vector3 centre, Vector3 size) {
    const auto addFace = [&](Vector3 out, Vector3 up) {
        const Vector3 right = glm::cross(out, up);
        // Each face adds four corners of its own, 24 for the box, so normals are not shared across
        // edges. For size (2, 4, 6), the top left corner of the face towards -z lies at (-1, 2,
        // -3) from the centre.
        const auto corner = [&](float x, float y) { return centre + (out + right * x + up * y) * size / 2.0F; };
        AddQuad(corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1));
    };
    for (float side : {-1.0F, 1.0F}) {
        addFace({side, 0, 0}, {0, 1, 0});
        addFace({0, side, 0}, {0, 0, 1});
        addFace({0, 0, side}, {0, 1, 0});
    }
}

void MeshBuilder::AddTube(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides) {
    const Vector3 axis = Unit(to - from);
    // Crossing the axis with a nearly parallel direction would give almost nothing, so a steep
    // tube uses x instead of y.
    const Vector3 across = Unit(glm::cross(axis, std::abs(axis.y) < 0.9F ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
    const Vector3 onward = glm::cross(across, axis);
    // Tilts the normals towards the narrow end: radii 1 and 0 over a length of 2 give 0.5. The two
    // ends must lie apart, as their distance divides here.
    const float taper = (fromRadius - toRadius) / glm::distance(from, to);
    AddSurface(sides, 1, [&](float u, float v) {
        const Vector3 out = across * std::cos(u * FullTurn) + onward * std::sin(u * FullTurn);
        return Vertex{glm::mix(to, from, v) + out * glm::mix(toRadius, fromRadius, v), out + axis * taper, {u, v}};
    });
}

void MeshBuilder::AddEllipsoid(Vector3 centre, Vector3 radii, int columns, int rows) {
    AddSurface(columns, rows, [&](float u, float v) {
        const float ring = std::sin(v * FullTurn / 2);
        const Vector3 out(ring * std::cos(u * FullTurn), std::cos(v * FullTurn / 2), ring * std::sin(u * FullTurn));
        // Dividing by the radii keeps normals square to a stretched surface; multiplying, as for
        // the position, would lean them the wrong way. No radius may be 0.
        return Vertex{centre + out * radii, out / radii, {u, v}};
    });
}

void MeshBuilder::AddSurface(int columns, int rows, const std::function<Vertex(float, float)>& vertexAt) {
    // Earlier shapes may have left vertices, so the grid's indices count from here. Both counts
    // must be at least 1, since they divide below.
    const std::uint32_t first = VertexCount();
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            AddVertex(vertexAt(static_cast<float>(column) / columns, static_cast<float>(row) / rows));

    // A row has one more vertex than cells, so a closed shape has a doubled seam where u is both 0
    // and 1. With 4 columns, the cell at row 1, column 2 starts at vertex 7 and uses 7, 8, 13 and
    // 12.
    const std::uint32_t stride = columns + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t corner = first + row * stride + column;
            AddQuad(corner, corner + 1, corner + stride + 1, corner + stride);
        }
    }
}

void MeshBuilder::SmoothNormals(std::uint32_t firstVertex) {
    std::vector<Vertex>& vertices = mesh.vertices;
    // Summed by position and not by index, so the doubled vertices of a seam get the same normal.
    std::map<std::array<long, 3>, Vector3> sums;
    for (const auto& indices : mesh.submeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // A triangle's first corner decides whether it counts.
            if (indices[i] < firstVertex)
                continue;
            const Vector3 a = vertices[indices[i]].position;
            const Vector3 b = vertices[indices[i + 1]].position;
            const Vector3 c = vertices[indices[i + 2]].position;
            // The cross product is as long as twice the triangle's area, so large faces weigh
            // more.
            for (const Vector3& corner : {a, b, c})
                sums[WeldKey(corner)] += glm::cross(b - a, c - a);
        }
    }
    // A vertex that no counted triangle touches finds a zero sum and gets the upward normal.
    // firstVertex must not exceed the vertex count.
    for (Vertex& vertex : std::span(vertices).subspan(firstVertex))
        vertex.normal = Unit(sums[WeldKey(vertex.position)]);
}

MeshData MeshBuilder::Build() {
    // The pen keeps its settings for the next mesh.
    return std::exchange(mesh, {});
}

} // namespace Velmora
