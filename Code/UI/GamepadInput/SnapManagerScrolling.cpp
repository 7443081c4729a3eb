/*
 * Pulls the content of a scroll view towards the pointed element. FollowScrollRect opens a time
 * window and makes sure that the view and its bars can report the user's own scrolling.
 * SnapScrollRect then moves the content a step per call, until the window closes or the user takes
 * over, and lets go of the view.
 */
#include "Code/UI/GamepadInput/SnapManager.h"

#include "Code/UI/GamepadInput/SnapScrollViewExtension.h"
#include "Code/UI/Navigation/NavigationScrollSnapper.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/ScrollRect.h"

namespace Velmora::UI::GamepadInput {

namespace {

constexpr float ScrollSensitivity = 8;
/// A bar's value or size counts as 0 below the one and as 1 above the other.
constexpr float NearlyNone = 0.002F;
constexpr float NearlyAll = 0.998F;

SnapScrollViewExtension* ExtensionOn(const Component* widget) {
    if (!widget)
        return nullptr;
    // An extension left by an earlier jump is reused, so that following the same view again
    // doesn't pile up components.
    auto* existing = widget->Object().Get<SnapScrollViewExtension>();
    return existing ? existing : &widget->Object().Add<SnapScrollViewExtension>();
}

bool ShowsEverything(const Scrollbar* bar) {
    return bar && bar->size() > NearlyAll;
}

/// Keeps the content from being pulled past the end that it has reached.
float HeldAtEnds(const Scrollbar* bar, float current, float target) {
    // Moving towards a larger coordinate brings the bar's value down to 0, on both axes. With the
    // bar at 0.001 and the content at 100, a target of 140 is held at 100, while one of 80 is let
    // through. Without a bar nothing is held.
    const bool isPastEnd =
        bar && ((target > current && bar->value() < NearlyNone) || (target < current && bar->value() > NearlyAll));
    return isPastEnd ? current : target;
}

} // namespace

void SnapManager::FollowScrollRect(float time) {
    scrollRect->scrollSensitivity = scrollRect->scrollSensitivity > 0 ? ScrollSensitivity : -ScrollSensitivity;
    snapFor = time + SNAP_FOR_SECONDS;
    Log::Info("Scroll rected snap.");
    scrollRectExtension = ExtensionOn(scrollRect);
    scrollHorizontalBarExtension = ExtensionOn(scrollRect->horizontalScrollbar);
    scrollVerticalBarExtension = ExtensionOn(scrollRect->verticalScrollbar);
}

bool SnapManager::IsUserScrolling() const {
    const auto isDragged = [](const SnapScrollViewExtension* part) { return part && part->IsDraggingByUser(); };
    return isDragged(scrollRectExtension) || isDragged(scrollHorizontalBarExtension) ||
           isDragged(scrollVerticalBarExtension);
}

void SnapManager::SnapScrollRect(float time) {
    if (!scrollRect || !currentPointed)
        return;
    if (time > snapFor || IsUserScrolling()) {
        // Letting go of the view ends the pull for good: later calls return at once until a view
        // is set again.
        scrollRect = nullptr;
        return;
    }
    ScrollRect& view = *scrollRect;
    if (ShowsEverything(view.verticalScrollbar) || ShowsEverything(view.horizontalScrollbar))
        return;

    snappingTarget =
        Navigation::NavigationScrollSnapper::CalculateSnapPosition(view, currentPointed->position(), view.horizontal);
    const Vector2 current = view.content->anchoredPosition;
    view.RebuildLayout();

    snappingTarget.y = HeldAtEnds(view.verticalScrollbar, current.y, snappingTarget.y);
    snappingTarget.x = HeldAtEnds(view.horizontalScrollbar, current.x, snappingTarget.x);
    // Covers a share of the remaining way, so the content slows down as it arrives. With frames of
    // 0.02 seconds the share is 0.2, and a gap of 100 shrinks to 80, then 64.
    view.content->anchoredPosition = Lerp(current, snappingTarget, Time::Delta() * SNAP_SPEED);
}

} // namespace Velmora::UI::GamepadInput
