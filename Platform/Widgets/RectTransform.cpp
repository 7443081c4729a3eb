#include "Platform/Widgets/RectTransform.h"

#include "Platform/Core/Screen.h"
#include "Platform/Widgets/Canvas.h"

namespace Velmora {

Vector2 Placement::ToLocal(Vector2 screenPoint) const {
    const float determinant = right.x * up.y - right.y * up.x;
    if (determinant == 0)
        return Vector2{Infinity};
    const Vector2 offset = screenPoint - origin;
    return Vector2{offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y} / determinant;
}

Rect Placement::ScreenBounds() const {
    const Vector2 center = ToScreen(rect.Center());
    const Vector2 reach = (glm::abs(right * rect.Size().x) + glm::abs(up * rect.Size().y)) * 0.5F;
    return {center - reach, center + reach};
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 min = anchoredPosition - sizeDelta * pivot;
    sizeDelta = offset - min;
    anchoredPosition = min + sizeDelta * pivot;
}

Vector2 RectTransform::Size() const {
    return PlacementOf(Object()).rect.Size();
}

Vector2 RectTransform::ScreenCenter() const {
    return PlacementOf(Object()).ScreenBounds().Center();
}

Placement RectTransform::PlaceIn(const Placement& parent) const {
    const Vector2 span = (anchorMax - anchorMin) * parent.rect.Size();
    const Vector2 size = glm::max(span + sizeDelta, Vector2{});
    const Vector2 anchor = parent.rect.min + anchorMin * parent.rect.Size() + span * pivot;
    const auto axisOnScreen = [&](Vector3 axis) {
        const Vector3 turned = Object().LocalRotation() * (axis * Object().LocalScale());
        return parent.right * turned.x + parent.up * turned.y;
    };
    return {.rect = {-size * pivot, size - size * pivot},
            .origin = parent.ToScreen(anchor + anchoredPosition + Vector2(Object().LocalPosition())),
            .right = axisOnScreen(Axis::Right),
            .up = axisOnScreen(Axis::Up)};
}

Placement PlacementOf(const SceneObject& object) {
    if (const auto* canvas = object.Get<Canvas>())
        return canvas->Place();
    const Placement parent = object.Parent() ? PlacementOf(*object.Parent()) : Placement{{{}, Screen::Size()}};
    const auto* rect = object.Get<RectTransform>();
    return rect ? rect->PlaceIn(parent) : parent;
}

} // namespace Velmora
