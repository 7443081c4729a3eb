#pragma once

#include "Code/MatchEngine/Graphics/EventRenderer/AbstractEventRenderer.h"

namespace Velmora::MatchEngine::Graphics::EventRenderer {

/// Hands out the contact shadow under each foot.
class FootShadowRenderer : public AbstractEventRenderer<FootShadowRenderer> {
public:
    const Ref<SceneObject>& Get() { return pool.at(0).Get(); }
};

} // namespace Velmora::MatchEngine::Graphics::EventRenderer
