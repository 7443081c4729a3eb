#pragma once

#include "Platform/Widgets/RawImage.h"

namespace Velmora {

class Camera;

/// Shows what a camera sees, and keeps that camera's target as large as itself on the screen.
/// Behind a dialog it rests on its last picture.
class CameraView : public RawImage {
public:
    /// On an object of its own, which is switched off while the picture rests.
    Ref<Camera> camera;
    /// Takes one picture and keeps it.
    bool still = false;

    void Paint(Painter& painter) override;

private:
    void OnEnable() override { FitTarget(); }
    void OnLateFrame() override;
    void FitTarget();

    /// The quality level that the target was last drawn with; -1 while it is blank.
    int drawnAtQuality = -1;
};

} // namespace Velmora
