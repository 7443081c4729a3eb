/*
 * Pointer and key input both end in SetValue, which limits the number, places the fill and handle,
 * and signals a change.
 */
#include "Platform/Widgets/Slider.h"

namespace Velmora {
namespace {

constexpr float StepsAcross = 10;

} // namespace

void Slider::SetValue(float newValue) {
    newValue = Clamp(wholeNumbers ? std::rint(newValue) : newValue, minValue, maxValue);
    const float fraction = InverseLerp(minValue, maxValue, newValue);
    if (fill)
        fill->fillAmount = fraction;
    if (handle)
        handle->anchorMin.x = handle->anchorMax.x = fraction;
    // The marks above are set even for an equal value, which lets OnEnable refresh them. The new
    // value is stored before the signal, so listeners can read it.
    if (std::exchange(current, newValue) != newValue)
        onValueChanged.Invoke(newValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    const Placement track = PlacementOf(Object());
    const float fraction = InverseLerp(track.rect.min.x, track.rect.max.x, track.ToLocal(event.position).x);
    SetValue(Lerp(minValue, maxValue, fraction));
}

// A range of 0 to 5 moves by 0.5 a step, or by 1 in whole numbers. A sideways move counts as
// handled even at the end of the range.
bool Slider::OnMove(Vector2 direction) {
    SetValue(current + direction.x * (wholeNumbers ? 1 : (maxValue - minValue) / StepsAcross));
    return direction.x != 0;
}

} // namespace Velmora
