#pragma once

#include <optional>

#include "Platform/Backends/Gles/GlHandle.h"
#include "Platform/Core/Maths.h"

namespace Velmora {

/// A framebuffer to draw into. Its colours go to the texture if one is given, and otherwise to a buffer of its own.
class GlSurface {
public:
    GlSurface(glm::ivec2 size, int samples, bool hasDepth, GLuint colorTexture = 0);

    const glm::ivec2 size;
    const int samples;

    GLuint Framebuffer() const { return framebuffer; }
    /// Copies the colours, stretched. A surface of several samples can only be copied at its own size.
    void CopyTo(GLuint destination, glm::ivec2 destinationSize) const;

private:
    void Attach(std::optional<RenderbufferHandle>& buffer, GLenum format, GLenum attachment);

    FramebufferHandle framebuffer;
    std::optional<RenderbufferHandle> color;
    std::optional<RenderbufferHandle> depth;
};

} // namespace Velmora
