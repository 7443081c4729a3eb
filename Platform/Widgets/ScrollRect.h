#pragma once

#include "Platform/Widgets/Scrollbar.h"

namespace Velmora {

/// Slides a child through its own rectangle, by drag, fling, wheel or bar. Add a RectMask to cut off the overhang.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    /// A direct child.
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Canvas units to a notch of the wheel.
    float scrollSensitivity = 100;

    /// 0 shows the left or bottom end of the content, 1 the other.
    Vector2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    /// Lays the content out now, rather than at the end of the frame.
    void RebuildLayout();
    /// Has the scroll view that an object is in, if any, glide until all of the object shows.
    static void RevealInList(const SceneObject& item);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    void Reveal(const SceneObject& item);
    void SetNormalizedPosition(int axis, float position);
    Rect BoundsInView(const SceneObject& object) const;
    void MoveContent(Vector2 offset);

    /// How far the content has still to slide by itself.
    Vector2 glide;
    Vector2 dragVelocity;
    Vector2 draggedThisFrame;
    bool dragging = false;
};

} // namespace Velmora
