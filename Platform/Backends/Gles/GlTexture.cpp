/*
 * Uploads a picture with its mipmaps, or blank storage of the same size if there is none, and lets
 * cameras draw into that storage later. BeginDrawing marks the mipmaps as out of date, and the
 * next Bind makes them anew.
 */
#include "Platform/Backends/Gles/GlTexture.h"

#include <utility>

#include "Platform/Rendering/Quality.h"

namespace Velmora {
namespace {

/// Mipmaps are made here: the driver would break off the frame to draw them, and compile shaders of its own for it.
void Upload(const Bitmap& picture, int level, bool withMipmaps) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    // Each call uploads one level and passes half the picture on, until a single pixel is left.
    if (withMipmaps && picture.Pixels().size() > 1)
        Upload(picture.Halved(), level + 1, true);
}

} // namespace

GlTexture::GlTexture(const Texture& source) : hasMipmaps(source.SampledAs().mipmaps) {
    glBindTexture(GL_TEXTURE_2D, handle);
    if (const Bitmap& picture = source.Picture(); picture.IsEmpty())
        Upload(Bitmap(std::max(source.Width(), 1), std::max(source.Height(), 1)), 0, hasMipmaps);
    else
        Upload(picture, 0, hasMipmaps);
    source.DropPicture();

    const GLint wrap = source.SampledAs().wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// However often the texture was drawn since the last Bind, its mipmaps are made once. The filter
// is set only when it changes. As `minFilter` starts as GL_NONE, the first Bind sets it, without
// which OpenGL's default would expect mipmaps.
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
