/*
 * Fits a camera's render target to the widget's size in pixels, and switches the camera's object
 * off while the last picture will do.
 */
#include "Platform/Widgets/CameraView.h"

#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/EventSystem.h"

namespace Velmora {

void CameraView::Paint(Painter& painter) {
    if (camera->IsActiveAndEnabled())
        drawnAtQuality = Quality::Level();
    RawImage::Paint(painter);
}

void CameraView::OnLateFrame() {
    FitTarget();
    const bool rests = still || EventSystem::IsCovered(Object());
    // Even at rest the camera stays on until Paint has noted the current quality, so a new target
    // or a changed level gets a fresh picture.
    camera->Object().SetActive(!rests || drawnAtQuality != Quality::Level());
}

void CameraView::FitTarget() {
    const float scale = Object().GetInParents<Canvas>()->ScaleFactor();
    // At least one pixel on each axis: 100.4 x 0 units at scale 1.5 become 151 x 1.
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(PlacementOf(Object()).rect.Size() * scale)), 1);
    if (texture && glm::ivec2(texture->Width(), texture->Height()) == pixels)
        return;
    texture = camera->targetTexture = std::make_shared<RenderTexture>(pixels.x, pixels.y);
    drawnAtQuality = -1;
}

} // namespace Velmora
