#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// Where a widget lies: its rectangle about its own pivot, in canvas units, and how that maps onto the screen.
struct Placement {
    Rect rect;
    Vector2 origin;      ///< The pivot, in pixels.
    Vector2 right{1, 0}; ///< One unit along x, in pixels.
    Vector2 up{0, 1};

    Vector2 ToScreen(Vector2 local) const { return origin + right * local.x + up * local.y; }
    Vector2 ToLocal(Vector2 screenPoint) const;
    Rect ScreenBounds() const;
    bool Contains(Vector2 screenPoint) const { return rect.Contains(ToLocal(screenPoint)); }
    /// Neither turned nor mirrored, so that it can be laid on whole pixels.
    bool IsUpright() const { return right.y == 0 && up.x == 0 && right.x > 0 && up.y > 0; }
};

/// A rectangle anchored in its parent's, with y up. An object without one fills its parent.
/// The object's local position moves it further, and its local rotation (about z) and scale act about the pivot.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5F}; ///< Fractions of the parent's rectangle.
    Vector2 anchorMax{0.5F};
    Vector2 pivot{0.5F};      ///< Fractions of this rectangle.
    Vector2 anchoredPosition; ///< From the anchors to the pivot.
    Vector2 sizeDelta{100};   ///< The size, less the span of the anchors.

    /// Puts the top right corner that far from its anchor, and leaves the bottom left one where it is.
    void SetOffsetMax(Vector2 offset);

    Vector2 Size() const;
    /// The middle of the rectangle, in pixels.
    Vector2 ScreenCenter() const;

    Placement PlaceIn(const Placement& parent) const;
};

/// Worked out afresh from the canvas down, so it is never out of date.
Placement PlacementOf(const SceneObject& object);

} // namespace Velmora
