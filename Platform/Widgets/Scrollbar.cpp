/*
 * Turns a scroll position into handle anchors and a pointer back into a position; a drag also goes
 * through Show, but only a drag signals listeners.
 */
#include "Platform/Widgets/Scrollbar.h"

namespace Velmora {
namespace {

constexpr float AllInView = 0.999F;

} // namespace

void Scrollbar::Show(float newValue, float newSize) {
    position = Clamp01(newValue);
    share = Clamp01(newSize);
    Object().SetActive(share < AllInView);
    if (!handle)
        return;
    const int axis = vertical ? 1 : 0;
    handle->anchorMin[axis] = position * (1 - share);
    handle->anchorMax[axis] = handle->anchorMin[axis] + share;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const int axis = vertical ? 1 : 0;
    const Placement track = PlacementOf(Object());
    const float fraction = InverseLerp(track.rect.min[axis], track.rect.max[axis], track.ToLocal(event.position)[axis]);
    // The handle's middle follows the pointer: with a share of 0.4 the middle runs from 0.2 to
    // 0.8, so a press at 0.35 of the track gives position 0.25.
    Show(InverseLerp(share / 2, 1 - share / 2, fraction), share);
    onValueChanged.Invoke(position);
}

} // namespace Velmora
