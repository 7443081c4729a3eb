#pragma once

#include "Platform/Backends/Gles/GlHandle.h"
#include "Platform/Rendering/BatchList.h"
#include "Platform/Rendering/Mesh.h"

namespace Velmora {

/// Vertices on the device, laid out as Common.glsl expects them.
class GlVertices {
public:
    void Fill(std::span<const Vertex> vertices, GLenum usage);
    void Fill(std::span<const Vertex2D> vertices);
    void Bind() const { glBindVertexArray(layout); }

private:
    VertexArrayHandle layout;
    BufferHandle buffer;
};

/// A mesh on the device.
class GlMesh {
public:
    explicit GlMesh(const Mesh& source);

    /// `posed` stands in for the mesh's own vertices.
    void Draw(int submesh, const GlVertices* posed) const;

private:
    GlVertices vertices;
    BufferHandle indices;
    /// Where each submesh starts, and where the last one ends.
    std::vector<std::size_t> starts;
};

} // namespace Velmora
