#pragma once

#include "Platform/Core/Signal.h"
#include "Platform/Widgets/Canvas.h"

namespace Velmora {

/// Fits the first child of its canvas to the part of the screen that no notch covers, as it is at creation.
class NoxSafeArea : public Component {
public:
    Signal<> onOrientationChange;
    Signal<> onResolutionChange;
    /// The fitters that this one drives; it adds itself.
    std::vector<Ref<NoxSafeArea>> helpers;
    Vector2 wantedReferenceResolution{1920, 1080};
    Ref<Camera> wantedCanvasCamera;

    bool isLandscape() const { return landscape; }

    void ApplySafeArea();
    void UpdateReferenceResolution();
    void UpdateCanvasCamera();

    void SetAllReferenceResolutions(Vector2 resolution);
    void SetAllCanvasCamera(Ref<Camera> camera);
    Vector2 GetReferenceResolution() const;
    Vector2 CanvasSize() const;
    Vector2 SafeAreaSize() const;

private:
    void OnCreate() override;
    void OnStart() override { ApplySafeArea(); }
    void OnFrame() override;
    void OnDestroy() override;

    void OrientationChanged();
    void ResolutionChanged();
    void SafeAreaChanged();
    void OnEveryHelper(void (NoxSafeArea::*step)());

    Ref<Canvas> canvas;
    Ref<CanvasScaler> scaler;
    Ref<RectTransform> safeAreaTransform;
    Rect safeArea;      ///< Pixels.
    Vector2 measuredOn; ///< The size of the screen that `safeArea` belongs to.

    bool landscape = false;
    bool lastOrientationWasLandscape = false;
    Vector2 lastResolution;
    Vector2 lastSafeArea;
};

} // namespace Velmora
