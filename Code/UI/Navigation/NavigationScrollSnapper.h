#pragma once

#include "Platform/Widgets/ScrollRect.h"

namespace Velmora::UI::Navigation {

class NavigationScrollSnapper {
public:
    /// The content's anchored position that brings a point of it to the content's anchor, along one axis.
    static Vector2 CalculateSnapPosition(const ScrollRect& view, Vector3 snapTargetWorldPosition, bool isHorizontal) {
        const Placement place = PlacementOf(view.Object());
        const Vector2 content = place.ToLocal(PlacementOf(view.content->Object()).origin);
        const Vector2 offset = content - place.ToLocal(snapTargetWorldPosition);
        const Vector2 current = view.content->anchoredPosition;
        return isHorizontal ? Vector2(offset.x, current.y) : Vector2(current.x, offset.y);
    }
};

} // namespace Velmora::UI::Navigation
