/*
 * Turns the enabled cameras and the overlay into one frame, either presented or read back, through
 * steps that a subclass supplies.
 */
#include "Platform/Rendering/RenderDevice.h"

#include "Platform/Core/FixedVector.h"

namespace Velmora {

void RenderDevice::Draw() {
    DrawFrame();
    Present();
}

Bitmap RenderDevice::Capture() {
    DrawFrame();
    return ReadScreen();
}

void RenderDevice::Render(const Camera& camera) {
    if (camera.cullingMask == 0 && camera.clearMode == ClearMode::Nothing)
        return;
    view.Gather(camera);
    DrawView(camera, view);
}

void RenderDevice::DrawFrame() {
    cameras.assign(Camera::AllEnabled().begin(), Camera::AllEnabled().end());
    // False sorts before true, so cameras with a target texture come first and their pictures are
    // ready for those that draw to the screen.
    SortBy(cameras, [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });

    BeginScreen();
    for (const Camera* camera : cameras)
        Render(*camera);
    overlay.Clear();
    OverlayPainters().Invoke(overlay);
    EndScreen(overlay);
}

} // namespace Velmora
