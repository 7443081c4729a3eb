#pragma once

#include "Platform/Widgets/RawImage.h"

namespace Velmora {

class Camera;

/// Shows what a camera sees, and keeps that camera's target as large as itself on the screen.
class CameraView : public RawImage {
public:
    Ref<Camera> camera;

private:
    void OnEnable() override { FitTarget(); }
    void OnLateFrame() override { FitTarget(); }
    void FitTarget();
};

} // namespace Velmora
