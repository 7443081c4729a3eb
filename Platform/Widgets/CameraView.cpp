#include "Platform/Widgets/CameraView.h"

#include "Platform/Rendering/Camera.h"
#include "Platform/Widgets/Canvas.h"

namespace Velmora {

void CameraView::FitTarget() {
    const float scale = Object().GetInParents<Canvas>()->ScaleFactor();
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(PlacementOf(Object()).rect.Size() * scale)), 1);
    if (!texture || glm::ivec2(texture->Width(), texture->Height()) != pixels)
        texture = camera->targetTexture = std::make_shared<RenderTexture>(pixels.x, pixels.y);
}

} // namespace Velmora
