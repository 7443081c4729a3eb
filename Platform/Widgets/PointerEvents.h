#pragma once

#include "Platform/Input/DeviceEvent.h"

// A component takes pointer events by deriving from one of these. Hover goes to every handler from the hit graphic
// upwards; each of the others to the nearest object that has one.
namespace Velmora {

struct PointerEvent {
    /// Tells the mouse and each finger apart.
    Device device = Device::Mouse();
    Vector2 position; ///< Pixels.
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta; ///< Notches of the wheel.
};

class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A down is followed by its up wherever the pointer is by then, unless the handler has been switched off.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released over it, without dragging something else in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// A push of the arrows, pad or stick while its object is selected.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    /// True keeps the selection from moving on.
    virtual bool OnMove(Vector2 direction) = 0;
};

} // namespace Velmora
