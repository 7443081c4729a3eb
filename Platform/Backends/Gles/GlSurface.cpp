/*
 * Builds a framebuffer from a given texture or from renderbuffers of its own, and copies its
 * colours to another framebuffer by a blit. Making one leaves it bound.
 */
#include "Platform/Backends/Gles/GlSurface.h"

namespace Velmora {

GlSurface::GlSurface(glm::ivec2 size, int samples, bool hasDepth, GLuint colorTexture) : size(size), samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (colorTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    else
        Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (hasDepth)
        Attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);

    // New storage holds undefined colours, so it starts out transparent.
    constexpr GLfloat Transparent[4] = {};
    glClearBufferfv(GL_COLOR, 0, Transparent);
}

void GlSurface::Attach(std::optional<RenderbufferHandle>& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.emplace());
    // A count of 0 asks for plain storage without multisampling.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *buffer);
}

// Leaves different framebuffers bound for reading and drawing, so bind the next target before
// drawing on.
void GlSurface::CopyTo(GLuint destination, glm::ivec2 destinationSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destinationSize.x, destinationSize.y, GL_COLOR_BUFFER_BIT,
                      size == destinationSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace Velmora
