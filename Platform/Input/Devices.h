#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Platform/Input/DeviceEvent.h"
#include "Platform/Scene/Runtime.h"

namespace Velmora {

/// The one way in for input. The window, the touch controls, tools and tests all queue the same plain events;
/// each frame starts by delivering them in order, so a press and a release within one frame both arrive.
class Devices : public System {
public:
    /// Queues an event for the next frame. A device counts as connected from its first event.
    static void Push(const DeviceEvent& event);
    static void Press(Device device, Control control) { Push({device, control, {1, 0}}); }
    static void Release(Device device, Control control) { Push({device, control, {0, 0}}); }
    /// A press and its release.
    static void Tap(Device device, Control control);
    /// Queues typed characters, in UTF-8.
    static void Type(std::string_view text);

    static void Connect(Device device);
    /// Lets go of whatever the device still holds, and forgets it.
    static void Disconnect(Device device);
    static bool IsConnected(DeviceKind kind);

    /// What was delivered this frame, in order, without repeats of a value. Sticks have their dead zone removed.
    static std::span<const DeviceEvent> EventsThisFrame();
    static const std::string& TextThisFrame();

    static Vector2 Value(Device device, Control control);
    /// The events that brought the controls which are now off their rest to where they are.
    static std::span<const DeviceEvent> HeldControls();
    /// Whether the control is down on any device.
    static bool IsHeld(Control control);
    /// Whether the control went down on any device this frame, and nobody has taken that press.
    static bool WasPressedThisFrame(Control control);
    /// As `WasPressedThisFrame`, but nobody else sees the press afterwards.
    static bool TakePress(Control control);

private:
    /// Updates the controls and performs the players' actions. Install this before whatever reads the events.
    void DispatchInput() override;
    static void Deliver(DeviceEvent event);
};

} // namespace Velmora
