#pragma once

#include "Platform/Backends/Gles/GlSurface.h"
#include "Platform/Rendering/RenderTexture.h"

namespace Velmora {

/// A texture on the device. Making one leaves it bound to the active unit.
class GlTexture {
public:
    explicit GlTexture(const Texture& source);

    /// Binds it to the active unit, to be read as the current quality asks.
    void Bind();
    /// Where a camera draws to fill it. Ask again for each picture.
    const GlSurface& BeginDrawing(const RenderTexture& source);

private:
    TextureHandle handle;
    std::optional<GlSurface> surface;
    GLint minFilter = GL_NONE;
    bool hasMipmaps;
    bool areMipmapsStale = false;
};

} // namespace Velmora
