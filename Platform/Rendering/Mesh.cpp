/*
 * Holds geometry that is either given at once or built at the first call that asks for it, along
 * with a sphere round it. Skin works on such data without changing it, and writes the posed
 * vertices elsewhere.
 */
#include "Platform/Rendering/Mesh.h"

#include "Platform/Rendering/MeshBuilder.h"

#include <utility>

namespace Velmora {
namespace {

BoundingSphere Enclose(std::span<const Vertex> vertices) {
    if (vertices.empty())
        return {};
    Vector3 low = vertices.front().position;
    Vector3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The sphere goes round the bounding box, with half its diagonal as radius: about 0.71 for a
    // unit square.
    return {(low + high) / 2.0F, glm::distance(low, high) / 2};
}

Matrix4 Blend(const BoneWeights& influence, std::span<const Matrix4> bones) {
    Matrix4 blend = bones[influence.bones[0]] * influence.weights[0];
    // Slots without weight are skipped, so their bone numbers need not be valid. The first slot is
    // used whatever its weight.
    for (std::size_t i = 1; i < influence.bones.size(); ++i)
        if (influence.weights[i] > 0)
            blend += bones[influence.bones[i]] * influence.weights[i];
    return blend;
}

} // namespace

Mesh::Mesh(std::function<MeshData()> build) : build(std::move(build)) {}

Mesh::Mesh(MeshData built) : data(std::move(built)), bounds(Enclose(data.vertices)) {}

const MeshData& Mesh::Data() const {
    if (build) {
        // Emptying build marks the mesh as built before the function runs, so it runs once and
        // then frees what it captured.
        data = std::exchange(build, nullptr)();
        bounds = Enclose(data.vertices);
    }
    return data;
}

BoundingSphere Mesh::Enclosure() const {
    // Called for its side effect: until the mesh is built, bounds is empty.
    Data();
    return bounds;
}

MeshPtr Mesh::Quad() {
    static const auto quad = std::make_shared<Mesh>([] {
        MeshBuilder builder;
        builder.AddQuad({-0.5F, 0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0}, {-0.5F, -0.5F, 0});
        return builder.Build();
    });
    return quad;
}

void Skin(const MeshData& mesh, std::span<const Matrix4> bones, std::vector<Vertex>& posed) {
    // A rigid mesh has no skin entries, so this copy is then the whole result.
    posed = mesh.vertices;
    for (std::size_t i = 0; i < mesh.skin.size(); ++i) {
        const Matrix4 blend = Blend(mesh.skin[i], bones);
        posed[i].position = blend * Vector4(posed[i].position, 1);
        posed[i].normal = blend * Vector4(posed[i].normal, 0);
    }
}

} // namespace Velmora
