/*
 * Anchors the first child of a canvas to the safe area, and passes a shared reference resolution
 * and camera on to a list of helpers. OnCreate measures the screen and records the starting state,
 * OnStart applies the anchors, and OnFrame compares the screen with what was recorded. A component
 * that is not at the front of its own list skips that comparison.
 */
#include "Ads/NoxSafeArea.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"

namespace Velmora {
namespace {

#ifdef __ANDROID__
constexpr bool IsMobilePlatform = true;
#else
constexpr bool IsMobilePlatform = false;
#endif

bool Differ(Vector2 a, Vector2 b) {
    // The limit is for the squared distance: 1e-10 is 1e-5 squared, so vectors less than 0.00001
    // apart count as equal.
    return SquaredLength(a - b) >= 1e-10F;
}

} // namespace

void NoxSafeArea::OnCreate() {
    // The list may have been filled in beforehand; a second entry would run every step twice on
    // this component.
    if (std::ranges::find(helpers, this, &Ref<NoxSafeArea>::Get) == helpers.end())
        helpers.emplace_back(this);
    safeArea = Screen::SafeArea();
    canvas = Object().Get<Canvas>();
    scaler = Object().Get<CanvasScaler>();
    // Taken together with safeArea, because ApplySafeArea divides one by the other.
    measuredOn = canvas->PixelSize();
    UpdateReferenceResolution();
    UpdateCanvasCamera();
    if (!Object().Children().empty())
        safeAreaTransform = Object().Children().front()->Get<RectTransform>();

    lastOrientationWasLandscape = Screen::IsLandscape();
    lastResolution = Screen::Size();
    lastSafeArea = safeArea.Size();
}

void NoxSafeArea::OnFrame() {
    if (helpers.front() != this)
        return;
    if (!IsMobilePlatform)
        return ResolutionChanged();
    if (Screen::IsLandscape() != lastOrientationWasLandscape)
        OrientationChanged();
    if (Differ(safeArea.Size(), lastSafeArea))
        SafeAreaChanged();
}

void NoxSafeArea::OnDestroy() {
    std::erase_if(helpers, [this](const Ref<NoxSafeArea>& helper) { return helper == this; });
}

void NoxSafeArea::ApplySafeArea() {
    if (!safeAreaTransform)
        return;
    // Anchors are fractions of the parent: a safe area whose top is at 2160 on a canvas 2400
    // pixels high gives an upper anchor of 0.9.
    safeAreaTransform->anchorMin = safeArea.min / measuredOn;
    safeAreaTransform->anchorMax = safeArea.max / measuredOn;
}

void NoxSafeArea::UpdateReferenceResolution() {
    if (scaler && Differ(scaler->referenceResolution, wantedReferenceResolution))
        scaler->referenceResolution = wantedReferenceResolution;
}

void NoxSafeArea::UpdateCanvasCamera() {
    // A canvas that already has a camera keeps it; the wanted one only fills a gap.
    if (!canvas->worldCamera && wantedCanvasCamera)
        canvas->worldCamera = wantedCanvasCamera;
}

void NoxSafeArea::SetAllReferenceResolutions(Vector2 resolution) {
    if (!Differ(resolution, wantedReferenceResolution))
        return;
    wantedReferenceResolution = resolution;
    Log::Info("{} -> SetAllReferenceResolutions() wantedReferenceResolution: {}", Object().name, resolution);
    OnEveryHelper(&NoxSafeArea::UpdateReferenceResolution);
}

void NoxSafeArea::SetAllCanvasCamera(Ref<Camera> camera) {
    if (camera == wantedCanvasCamera)
        return;
    wantedCanvasCamera = std::move(camera);
    OnEveryHelper(&NoxSafeArea::UpdateCanvasCamera);
}

Vector2 NoxSafeArea::GetReferenceResolution() const {
    Log::Info("{} -> GetReferenceResolution() wantedReferenceResolution: {}", Object().name, wantedReferenceResolution);
    return wantedReferenceResolution;
}

Vector2 NoxSafeArea::CanvasSize() const {
    return helpers.front()->canvas->Size();
}

Vector2 NoxSafeArea::SafeAreaSize() const {
    // The first live helper with a fitted child answers for all; if there is none, the whole
    // canvas counts as safe.
    for (const Ref<NoxSafeArea>& helper : helpers)
        if (helper && helper->safeAreaTransform)
            return helper->safeAreaTransform->Size();
    return CanvasSize();
}

void NoxSafeArea::OrientationChanged() {
    landscape = lastOrientationWasLandscape = Screen::IsLandscape();
    lastResolution = Screen::Size();
    onOrientationChange.Invoke();
}

void NoxSafeArea::ResolutionChanged() {
    if (Screen::Size() == lastResolution)
        return;
    lastResolution = Screen::Size();
    // A square screen counts as portrait.
    landscape = Screen::Height() < Screen::Width();
    onResolutionChange.Invoke();
}

void NoxSafeArea::SafeAreaChanged() {
    lastSafeArea = safeArea.Size();
    OnEveryHelper(&NoxSafeArea::ApplySafeArea);
}

void NoxSafeArea::OnEveryHelper(void (NoxSafeArea::*step)()) {
    for (NoxSafeArea* helper : helpers)
        if (helper)
            (helper->*step)();
}

} // namespace Velmora
