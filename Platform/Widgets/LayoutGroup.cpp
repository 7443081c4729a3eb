#include "Platform/Widgets/LayoutGroup.h"

namespace Velmora {
namespace {

/// Puts a member's near edge at a distance from the left (axis 0) or the top (axis 1) of its parent.
void PlaceAlong(RectTransform& member, int axis, float distance) {
    const float length = member.sizeDelta[axis];
    member.anchorMin[axis] = member.anchorMax[axis] = static_cast<float>(axis);
    member.anchoredPosition[axis] = (axis == 0 ? distance : -distance - length) + length * member.pivot[axis];
}

} // namespace

std::span<RectTransform* const> LayoutGroup::Members() {
    gathered.clear();
    for (const SceneObject* child : Object().Children())
        if (child->IsActive())
            if (auto* rect = child->Get<RectTransform>())
                gathered.push_back(rect);
    return gathered;
}

void RowLayout::Arrange() {
    const std::span members = Members();
    if (members.empty())
        return;
    const int axis = vertical ? 1 : 0;
    float length = 2 * padding[axis] - spacing;
    for (const RectTransform* member : members)
        length += member->sizeDelta[axis] + spacing;
    if (fitToContent)
        Object().Get<RectTransform>()->sizeDelta[axis] = length;

    float next = padding[axis] + alignment * (PlacementOf(Object()).rect.Size()[axis] - length);
    for (RectTransform* member : members) {
        PlaceAlong(*member, axis, next);
        next += member->sizeDelta[axis] + spacing;
    }
}

void GridLayout::Arrange() {
    Vector2 extent = padding;
    int index = 0;
    for (RectTransform* member : Members()) {
        const auto [line, inLine] = std::div(index++, lineLength);
        const Vector2 cell = byColumns ? Vector2(line, inLine) : Vector2(inLine, line);
        const Vector2 corner = padding + cell * (cellSize + spacing);
        member->sizeDelta = cellSize;
        PlaceAlong(*member, 0, corner.x);
        PlaceAlong(*member, 1, corner.y);
        extent = glm::max(extent, corner + cellSize);
    }
    if (fitToContent)
        Object().Get<RectTransform>()->sizeDelta = extent + padding;
}

} // namespace Velmora
