#pragma once

#include "Code/Utilities/SceneObjectSingleton.h"
#include "Platform/Rendering/Camera.h"

namespace Velmora::Graphics::RenderTextureCreators {

/// Photographs what stands before its camera.
template <class T>
class AbstractRenderTextureCreator : public SceneObjectSingleton<T> {
public:
    Ref<Camera> camera;
    int resolution = 256;

    /// A new square texture at every call.
    RenderTexturePtr Render() {
        constexpr int NoDepth = 0;
        auto texture = std::make_shared<RenderTexture>(resolution, resolution, NoDepth, Sampling{TextureWrap::Repeat});
        camera->targetTexture = texture;
        camera->Render();
        return texture;
    }
};

} // namespace Velmora::Graphics::RenderTextureCreators
