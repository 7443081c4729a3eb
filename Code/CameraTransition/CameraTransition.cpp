/*
 * Renders the main camera into a texture, shows that at full opacity and fades it with a
 * DynamicFloatAction, which writes the alpha back through SetFloat.
 */
#include "Code/CameraTransition/CameraTransition.h"

#include "Code/Animation/AnimationActions/TweenActions.h"
#include "Platform/Core/Screen.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/RawImage.h"

namespace Velmora {

namespace {

constexpr int SnapshotDepthBits = 8;

} // namespace

void CameraTransition::StartTransition(std::function<void()> onCompleted) {
    TakePicture();
    SetFloat(1);
    // The query is a temporary, but its run shares the state and goes on after this line.
    DynamicFloatAction(this, 1, 0, fadeOutSpeed, fadeOutCurve).GetQuery().Start(*this, std::move(onCompleted));
}

void CameraTransition::TakePicture() {
    const auto snapshot = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), SnapshotDepthBits);
    if (Camera* camera = Camera::Main()) {
        camera->targetTexture = snapshot;
        camera->Render();
        // Null sends the camera back to the screen; left set, it would go on drawing into the
        // snapshot.
        camera->targetTexture = nullptr;
    }
    rawImage->texture = snapshot;
}

float CameraTransition::GetFloat() const {
    return canvasGroup->alpha;
}

void CameraTransition::SetFloat(float alpha) {
    canvasGroup->alpha = alpha;
}

} // namespace Velmora
