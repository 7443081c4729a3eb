#pragma once

#include <GLES3/gl3.h>

namespace Velmora {

/// How many handles exist, of all kinds together.
inline int glHandleCount = 0;

/// Owns one OpenGL object of the kind that the two functions make and delete.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlHandle {
public:
    GlHandle() {
        Generate(1, &name);
        ++glHandleCount;
    }
    ~GlHandle() {
        Delete(1, &name);
        --glHandleCount;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferHandle = GlHandle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = GlHandle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = GlHandle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace Velmora
