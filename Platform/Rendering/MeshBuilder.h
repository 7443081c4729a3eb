#pragma once

#include <optional>

#include "Platform/Rendering/Mesh.h"

namespace Velmora {

/// A part of a texture, from its top left to its bottom right corner.
struct UvRect {
    Vector2 topLeft{0, 0};
    Vector2 bottomRight{1, 1};

    Vector2 At(Vector2 fraction) const { return topLeft + (bottomRight - topLeft) * fraction; }
};

/// Puts a mesh together from simple shapes. The public fields are the pen: they apply to whatever is added next.
class MeshBuilder {
public:
    Matrix4 placement;
    /// Multiplies each vertex's own colour.
    Color color;
    int submesh = 0;
    /// Set it before the first vertex of a skinned mesh.
    std::optional<BoneWeights> bones;

    std::uint32_t AddVertex(Vertex vertex);
    /// Corners run clockwise as seen from the front.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// A flat face, with its corners named as seen from the front.
    void AddQuad(Vector3 topLeft, Vector3 topRight, Vector3 bottomRight, Vector3 bottomLeft, UvRect uv = {});
    void AddBox(Vector3 centre, Vector3 size);
    /// An open tube, or a cone when one radius is 0.
    void AddTube(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides);
    void AddEllipsoid(Vector3 centre, Vector3 radii, int columns, int rows);

    /// A sheet of `columns` by `rows` cells. Seen from the front, u runs 0..1 to the right and v 0..1 downward.
    void AddSurface(int columns, int rows, const std::function<Vertex(float u, float v)>& vertexAt);

    /// Gives every vertex from `firstVertex` on the mean normal of the faces that meet at its position.
    void SmoothNormals(std::uint32_t firstVertex = 0);

    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(mesh.vertices.size()); }
    /// What has been added so far, for touching up.
    MeshData& Data() { return mesh; }
    /// Hands the mesh over and leaves the builder empty.
    MeshData Build();

private:
    MeshData mesh;
};

} // namespace Velmora
