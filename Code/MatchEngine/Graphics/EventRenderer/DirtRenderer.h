#pragma once

#include "Code/MatchEngine/Graphics/EventRenderer/AbstractEventRenderer.h"
#include "Platform/Rendering/Camera.h"

namespace Velmora::MatchEngine::Graphics::EventRenderer {

/// Scuffs the grass. The marks are drawn into a texture that the pitch shows, only when one is added.
class DirtRenderer : public AbstractEventRenderer<DirtRenderer> {
public:
    static constexpr int BallContact = 0;
    static constexpr int Tackle = 1;

    Ref<Camera> camera;

    void SetPosition(int templateId, Vector3 position, Quaternion rotation) {
        SceneObject& mark = *pool.at(templateId).Get();
        mark.SetPosition(position);
        mark.SetRotation(rotation);
        camera->Render();
    }

private:
    void OnStart() override {
        AbstractEventRenderer::OnStart();
        // While loading, so that the first mark does not hold up play for its texture, art and shader.
        if (camera)
            camera->Render();
    }
};

} // namespace Velmora::MatchEngine::Graphics::EventRenderer
