#pragma once

#include "Code/MatchEngine/Graphics/EventRenderer/AbstractEventRenderer.h"

namespace Velmora::MatchEngine::Graphics::EventRenderer {

/// Hands out the soft shadow under each figure.
class ShadowRenderer : public AbstractEventRenderer<ShadowRenderer> {
public:
    const Ref<SceneObject>& Get() { return pool.at(0).Get(); }
};

} // namespace Velmora::MatchEngine::Graphics::EventRenderer
