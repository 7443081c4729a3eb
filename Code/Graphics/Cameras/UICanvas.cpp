/*
 * Each time the component is enabled, it hands the interface camera to the canvas beside it; if
 * either is missing, nothing changes.
 */
#include "Code/Graphics/Cameras/UICanvas.h"

#include "Code/Graphics/Cameras/UICamera.h"
#include "Platform/Widgets/Canvas.h"

namespace Velmora::Graphics::Cameras {

void UICanvas::OnEnable() {
    if (Canvas* canvas = Object().Get<Canvas>(); canvas && UICamera::Current())
        canvas->worldCamera = UICamera::Current()->Camera;
}

} // namespace Velmora::Graphics::Cameras
