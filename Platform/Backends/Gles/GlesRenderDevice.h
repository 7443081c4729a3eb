#pragma once

#include <deque>

#include "Platform/Backends/Gles/GlMaterialBinder.h"
#include "Platform/Backends/Gles/GlMesh.h"
#include "Platform/Rendering/RenderDevice.h"

namespace Velmora {

/// Draws with OpenGL ES 3.0, in a context that is current for all of its life. Every GL error is logged.
class GlesRenderDevice final : public RenderDevice {
public:
    /// `swapBuffers` shows the default framebuffer, which needs depth and stencil.
    explicit GlesRenderDevice(std::function<void()> swapBuffers);

    void Finish() override { glFinish(); }

private:
    void BeginScreen() override;
    void DrawView(const Camera& camera, const View& view) override;
    void EndScreen(const BatchList& overlay) override;
    void Present() override { swapBuffers(); }
    Bitmap ReadScreen() override;

    void DrawIntoTexture(const RenderTexturePtr& texture, const View& view);
    void DrawOntoScreen(const View& view);
    void DrawItems(const View& view, const Matrix4& viewProjection);
    void CopySceneToScreen();
    void DrawOverlay(const BatchList& overlay);

    std::function<void()> swapBuffers;
    GlMaterialBinder binder;
    UploadCache<Mesh, GlMesh> meshes;
    std::deque<GlVertices> poses;
    GlVertices overlayVertices;
    Material texturedOverlay{"Interface"};
    Material plainOverlay{"InterfacePlain"};
    Material overlayMaterial;

    /// Where the cameras draw when the quality asks for another size or more samples than the screen has.
    std::optional<GlSurface> scene;
    std::optional<GlSurface> resolvedScene;
    /// The same for cameras that draw into a texture.
    std::optional<GlSurface> smoothTexture;
    bool isScreenTouched = false;
    bool isTextureSmoothed = false;
};

} // namespace Velmora
