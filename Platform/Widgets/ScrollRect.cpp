#include "Platform/Widgets/ScrollRect.h"

#include "Platform/Core/Time.h"
#include "Platform/Widgets/LayoutGroup.h"

namespace Velmora {
namespace {

/// The share of a glide that is covered in a second, were it not slowing down.
constexpr float GlideRate = 9;
/// How much of each frame's drag goes into the speed of a fling.
constexpr float FlingSmoothing = 0.4F;

} // namespace

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect view = PlacementOf(Object()).rect;
    const Rect bounds = BoundsInView(content->Object());
    const Vector2 overhang = glm::max(bounds.Size() - view.Size(), Vector2{});
    return {InverseLerp(0, overhang.x, view.min.x - bounds.min.x),
            InverseLerp(0, overhang.y, view.min.y - bounds.min.y)};
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    RebuildLayout();
    const Vector2 overhang = content->Size() - PlacementOf(Object()).rect.Size();
    glide = {};
    Vector2 offset;
    offset[axis] = (NormalizedPosition()[axis] - position) * overhang[axis];
    MoveContent(offset);
}

void ScrollRect::RebuildLayout() {
    if (auto* layout = content->Object().Get<LayoutGroup>())
        layout->Arrange();
    MoveContent({});
}

void ScrollRect::RevealInList(const SceneObject& item) {
    if (auto* list = item.GetInParents<ScrollRect>())
        list->Reveal(item);
}

void ScrollRect::Reveal(const SceneObject& item) {
    const Rect view = PlacementOf(Object()).rect;
    const Rect bounds = BoundsInView(item);
    // A glimpse of the next item shows that there is more.
    const Vector2 margin = glm::min(bounds.Size(), glm::max(view.Size() - bounds.Size(), Vector2{})) / 2.0F;
    glide = glm::max(view.min - bounds.min + margin, Vector2{}) + glm::min(view.max - bounds.max - margin, Vector2{});
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    glide = dragVelocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const Placement view = PlacementOf(Object());
    const Vector2 offset = view.ToLocal(event.position) - view.ToLocal(event.position - event.delta);
    draggedThisFrame += offset;
    MoveContent(offset);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
    glide = dragVelocity / GlideRate;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    const float distance = (event.scrollDelta.y - event.scrollDelta.x) * scrollSensitivity;
    glide += vertical ? Vector2{0, -distance} : Vector2{distance, 0};
}

void ScrollRect::OnCreate() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Add(this, [this](float value) { SetHorizontalNormalizedPosition(value); });
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.Add(this, [this](float value) { SetVerticalNormalizedPosition(value); });
}

void ScrollRect::OnDisable() {
    dragging = false;
    glide = {};
}

void ScrollRect::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (dragging && seconds > 0)
        dragVelocity = Lerp(dragVelocity, draggedThisFrame / seconds, FlingSmoothing);
    draggedThisFrame = {};

    const Vector2 step = glide * (1 - std::exp(-GlideRate * seconds));
    glide -= step;
    MoveContent(step);
}

Rect ScrollRect::BoundsInView(const SceneObject& object) const {
    const Placement view = PlacementOf(Object());
    const Rect bounds = PlacementOf(object).ScreenBounds();
    return {view.ToLocal(bounds.min), view.ToLocal(bounds.max)};
}

// Content that fits rests at the top left.
void ScrollRect::MoveContent(Vector2 offset) {
    const Rect view = PlacementOf(Object()).rect;
    const Rect bounds = BoundsInView(content->Object());
    const Vector2 least = view.max - bounds.max;
    const Vector2 most = view.min - bounds.min;
    if (horizontal)
        content->anchoredPosition.x += std::min(std::max(offset.x, least.x), most.x);
    if (vertical)
        content->anchoredPosition.y += std::max(std::min(offset.y, most.y), least.y);

    const Vector2 position = NormalizedPosition();
    const Vector2 share = view.Size() / glm::max(bounds.Size(), view.Size());
    if (horizontalScrollbar)
        horizontalScrollbar->Show(position.x, share.x);
    if (verticalScrollbar)
        verticalScrollbar->Show(position.y, share.y);
}

} // namespace Velmora
