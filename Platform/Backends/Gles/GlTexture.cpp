#include "Platform/Backends/Gles/GlTexture.h"

#include <utility>

#include "Platform/Rendering/Quality.h"

namespace Velmora {

GlTexture::GlTexture(const Texture& source) : hasMipmaps(source.SampledAs().mipmaps), areMipmapsStale(hasMipmaps) {
    const glm::ivec2 size = glm::max(glm::ivec2(source.Width(), source.Height()), 1);
    std::vector<Pixel> blank;
    if (source.Picture().IsEmpty())
        blank.resize(static_cast<std::size_t>(size.x) * size.y);
    const Pixel* pixels = blank.empty() ? source.Picture().Pixels().data() : blank.data();

    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint wrap = source.SampledAs().wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTexture::Bind() {
    glBindTexture(GL_TEXTURE_2D, handle);
    if (std::exchange(areMipmapsStale, false))
        glGenerateMipmap(GL_TEXTURE_2D);

    const GLint mipmapFilter = Quality::Current().trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLint wanted = hasMipmaps ? mipmapFilter : GL_LINEAR;
    if (std::exchange(minFilter, wanted) != wanted)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wanted);
}

const GlSurface& GlTexture::BeginDrawing(const RenderTexture& source) {
    if (!surface)
        surface.emplace(glm::ivec2(source.Width(), source.Height()), 1, source.HasDepth(), handle);
    areMipmapsStale = hasMipmaps;
    return *surface;
}

} // namespace Velmora
