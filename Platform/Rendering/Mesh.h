#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Platform/Core/Color.h"
#include "Platform/Core/Maths.h"

namespace Velmora {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

/// The bones that move one vertex, heaviest first. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

struct BoundingSphere {
    Vector3 centre;
    float radius = 0;
};

/// Triangles face the side from which their corners run clockwise: the side of Cross(b - a, c - a).
struct MeshData {
    std::vector<Vertex> vertices;
    /// Three indices a triangle; one list for each material of the renderer.
    std::vector<std::vector<std::uint32_t>> submeshes;
    /// One entry for each vertex, or none when the mesh is rigid.
    std::vector<BoneWeights> skin;
};

/// A shape to draw. It is built only when first needed, so a match with no window builds nothing.
class Mesh {
public:
    explicit Mesh(std::function<MeshData()> build);
    explicit Mesh(MeshData built);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// The geometry, built now if it has not been yet.
    const MeshData& Data() const;
    BoundingSphere Enclosure() const;

    /// A unit square in the xy plane, centred, and upright for a viewer who looks along +z.
    static std::shared_ptr<Mesh> Quad();

private:
    mutable std::function<MeshData()> build;
    mutable MeshData data;
    mutable BoundingSphere bounds;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// Fills `posed` with the mesh's vertices as moved by `bones`.
void Skin(const MeshData& mesh, std::span<const Matrix4> bones, std::vector<Vertex>& posed);

} // namespace Velmora
