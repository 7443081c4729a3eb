/*
 * Fits the gamepad cursor's ring to the element that the snap manager points at, once per frame.
 * The ring is a child, so hiding it leaves this component running and able to show it again.
 */
#include "Content/Interface/Panels/SnapCursor.h"

#include "Code/UI/GamepadInput/SnapManager.h"
#include "Content/Interface/Theme.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/CanvasGroup.h"

namespace Velmora::Content {

using UI::GamepadInput::ISnappable;
using UI::GamepadInput::SnapManager;

void SnapCursor::OnLateFrame() {
    const ISnappable* pointed = SnapManager::Current()->Pointed();
    const SceneObject* element = pointed ? pointed->gObject() : nullptr;
    // This has to be read before the ring is switched, since it tells a fresh appearance from a
    // move between elements.
    const bool wasShown = ring->Object().IsActive();
    ring->Object().SetActive(element && element->IsActiveInHierarchy());
    if (!ring->Object().IsActive())
        return;

    const Placement place = PlacementOf(*element);
    const float pixelsPerUnit = place.right.x;
    const auto* face = element->Get<Image>();
    ring->shape = face ? face->shape : Shape{};
    // The shape is a copy, so the element keeps its own. At 1.5 pixels per unit a radius of 10
    // becomes (10 + 8) * 1.5 = 27.
    ring->shape.cornerRadius = (ring->shape.cornerRadius + Theme::FocusRingReach) * pixelsPerUnit;
    ring->strokeWidth = Theme::FocusRingWidth * pixelsPerUnit;
    ring->color.a = CanvasGroup::AlphaOf(*element);

    const Rect bounds = place.ScreenBounds();
    // A slanted shape needs extra width: with a slant of 0.2126 at one pixel per unit, the ring is
    // 19.4 wider and 16 taller than the element.
    const Vector2 size =
        bounds.Size() + Vector2(1 + ring->shape.leftSlant, 1) * (2 * Theme::FocusRingReach * pixelsPerUnit);
    RectTransform& cursor = *Object().Get<RectTransform>();
    cursor.sizeDelta = Lerp(cursor.sizeDelta, size, wasShown ? Time::Delta() * SnapManager::CURSOR_SNAP_SPEED : 1);
    // It does not fly in from wherever it last was on a panel that has closed.
    if (!wasShown)
        cursor.anchoredPosition = bounds.Center();
}

} // namespace Velmora::Content
