#pragma once

#include <functional>

#include "Code/Animation/Interfaces/TweenTargets.h"
#include "Code/Utilities/SceneObjectSingleton.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora {

class CanvasGroup;
class RawImage;

/// Hides a hard cut: it freezes the picture over the whole screen and fades it out.
class CameraTransition final : public SceneObjectSingleton<CameraTransition>, public IDynamicFloat {
public:
    Ref<RawImage> rawImage;
    Ref<CanvasGroup> canvasGroup;
    AnimationCurve fadeOutCurve = AnimationCurve::Linear();
    float fadeOutSpeed = 1; ///< Fades a real second.

    /// Call it, then move the players and the camera at once. This object outlives a match, so the callback must not
    /// count on anything of the match being there still.
    void StartTransition(std::function<void()> onCompleted = {});
    void TakePicture();

    /// How opaque the frozen picture is.
    float GetFloat() const override;
    void SetFloat(float alpha) override;
};

} // namespace Velmora
