/*
 * Uploads vertices and indices to OpenGL buffers and draws submeshes from them. The submeshes'
 * indices are joined in one buffer, and `starts` remembers where each begins. Draw can swap in
 * other vertices for the mesh's own while keeping its indices, so a posed set must have the same
 * vertex order.
 */
#include "Platform/Backends/Gles/GlMesh.h"

namespace Velmora {
namespace {

// These values are the attribute locations, so the shaders' inputs must use the same numbers.
enum Attribute : GLuint { Position, Normal, Uv, Tint };

// While a buffer is bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* AsPointer(std::size_t byteOffset) {
    return reinterpret_cast<const void*>(byteOffset); // NOLINT(performance-no-int-to-ptr)
}

void Describe(Attribute attribute, int floats, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, AsPointer(offset));
}

} // namespace

void GlVertices::Fill(std::span<const Vertex> vertices, GLenum usage) {
    Bind();
    // Must be bound before Describe, because glVertexAttribPointer records the buffer that is
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    Describe(Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    Describe(Normal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Describe(Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(Tint, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void GlVertices::Fill(std::span<const Vertex2D> vertices) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    // Two floats are enough: OpenGL fills a missing z with 0 and w with 1.
    Describe(Position, 2, sizeof(Vertex2D), offsetof(Vertex2D, position));
    Describe(Uv, 2, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    Describe(Tint, 4, sizeof(Vertex2D), offsetof(Vertex2D, color));
}

GlMesh::GlMesh(const Mesh& source) : starts{0} {
    std::vector<std::uint32_t> joined;
    for (const std::vector<std::uint32_t>& submesh : source.Data().submeshes) {
        joined.insert(joined.end(), submesh.begin(), submesh.end());
        // One entry more than there are submeshes: sizes 6 and 3 give 0, 6, 9, so the end of each
        // is the next one's start.
        starts.push_back(joined.size());
    }
    vertices.Fill(source.Data().vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(joined).size_bytes(), joined.data(), GL_STATIC_DRAW);
}

void GlMesh::Draw(int submesh, const GlVertices* posed) const {
    (posed ? *posed : vertices).Bind();
    // The index binding belongs to the vertex array, and a posed set may not have this one. For
    // submesh 1 of 0, 6, 9 the call below draws 3 indices from byte 24.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const auto count = static_cast<GLsizei>(starts[submesh + 1] - starts[submesh]);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, AsPointer(starts[submesh] * sizeof(std::uint32_t)));
}

} // namespace Velmora
