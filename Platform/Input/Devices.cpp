/*
 * Gathers input in one queue and hands it out once per frame. `Push`, `Type` and `Disconnect` only
 * queue; `DispatchInput` clears the last frame's results, lets players check a newly current map,
 * then passes the queue through `Deliver`. That updates `held` before the players hear of an
 * event, and the order matters because bindings read their values back through `Value`. All of it
 * shares the one `state`.
 */
#include "Platform/Input/Devices.h"

#include <variant>

#include "Platform/Core/FixedVector.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Input/PlayerInput.h"

namespace Velmora {
namespace {

/// A worn stick rests inside the first radius and may not reach beyond the second.
constexpr float StickRest = 0.15F;
constexpr float StickFull = 0.925F;

struct Disconnection {
    Device device;
};

// The queue and `queuedText` wait for the next dispatch, `connected` and `held` last across
// frames, and the rest is rebuilt at each dispatch.
struct State {
    // Disconnections share the queue with events, so that whatever a device sent before it left is
    // delivered first.
    std::vector<std::variant<DeviceEvent, Disconnection>> queue;
    std::string queuedText;
    std::vector<Device> connected;
    std::vector<DeviceEvent> held;

    std::vector<DeviceEvent> events;
    std::string text;
    std::vector<Control> presses;
} state;

const ResetHook reset{[] { state = {}; }};

bool IsStick(Control control) {
    return control == Control::LeftStick || control == Control::RightStick;
}

bool IsButton(Control control) {
    return !IsStick(control) && control != Control::Position && control != Control::Wheel &&
           control != Control::Orientation;
}

// Keeps the direction and rescales the length: 0.5375 becomes (0.5375 - 0.15) / 0.775 = 0.5.
Vector2 WithoutDeadZone(Vector2 stick) {
    return Normalized(stick) * InverseLerp(StickRest, StickFull, Length(stick));
}

// Keeps at most one entry per device and control, and none for a control at rest, which is why
// `Value` returns zero when it finds nothing.
void Remember(const DeviceEvent& event) {
    std::erase_if(state.held,
                  [&](const auto& old) { return old.device == event.device && old.control == event.control; });
    if (event.value != Vector2{})
        state.held.push_back(event);
}

/// The events that bring a device's buttons and sticks to rest.
std::vector<DeviceEvent> ReleasesOf(Device device) {
    // A list of its own, because delivering a release erases from `held`.
    std::vector<DeviceEvent> releases;
    for (const DeviceEvent& held : state.held)
        if (held.device == device && held.control != Control::Position)
            releases.push_back({device, held.control, {}});
    return releases;
}

constexpr std::size_t MostPlayers = 8;

/// Handlers may make players join or leave.
FixedVector<Ref<PlayerInput>, MostPlayers> Players() {
    // A copy, because joining and leaving edit the vector that `All` looks into.
    return FixedVector<Ref<PlayerInput>, MostPlayers>(PlayerInput::All());
}

} // namespace

void Devices::Push(const DeviceEvent& event) {
    state.queue.emplace_back(event);
}

void Devices::Tap(Device device, Control control) {
    Press(device, control);
    Release(device, control);
}

void Devices::Type(std::string_view text) {
    state.queuedText += text;
}

void Devices::Connect(Device device) {
    if (std::ranges::find(state.connected, device) == state.connected.end())
        state.connected.push_back(device);
}

void Devices::Disconnect(Device device) {
    state.queue.emplace_back(Disconnection{device});
}

bool Devices::IsConnected(DeviceKind kind) {
    return std::ranges::any_of(state.connected,
                               [kind](Device device) { return device.kind == kind && !device.onScreen; });
}

std::span<const DeviceEvent> Devices::EventsThisFrame() {
    return state.events;
}

const std::string& Devices::TextThisFrame() {
    return state.text;
}

Vector2 Devices::Value(Device device, Control control) {
    for (const DeviceEvent& held : state.held)
        if (held.device == device && held.control == control)
            return held.value;
    return {};
}

std::span<const DeviceEvent> Devices::HeldControls() {
    return state.held;
}

bool Devices::IsHeld(Control control) {
    return std::ranges::any_of(state.held,
                               [control](const auto& held) { return held.control == control && held.IsPressed(); });
}

bool Devices::WasPressedThisFrame(Control control) {
    return std::ranges::find(state.presses, control) != state.presses.end();
}

bool Devices::TakePress(Control control) {
    return std::erase(state.presses, control) > 0;
}

void Devices::DispatchInput() {
    state.events.clear();
    state.presses.clear();
    state.text = std::exchange(state.queuedText, {});

    for (const Ref<PlayerInput>& player : Players())
        Guarded([&] { player->CheckInitialState(); });

    // Takes the queue away first, so an event that a handler pushes lands in the fresh queue,
    // waits for the next frame and cannot disturb this loop.
    for (const auto& queued : std::exchange(state.queue, {})) {
        if (const auto* event = std::get_if<DeviceEvent>(&queued)) {
            Deliver(*event);
            continue;
        }
        const Device gone = std::get<Disconnection>(queued).device;
        for (const DeviceEvent& release : ReleasesOf(gone))
            Deliver(release);
        // Comes after the releases, because `Deliver` connects the device of each event and would
        // bring it back.
        std::erase(state.connected, gone);
    }
}

void Devices::Deliver(DeviceEvent event) {
    Connect(event.device);
    if (IsStick(event.control) && !event.device.onScreen)
        event.value = WithoutDeadZone(event.value);

    const Vector2 before = Value(event.device, event.control);
    if (event.value == before)
        return;

    Remember(event);
    state.events.push_back(event);
    // An analogue control that is already past `PressPoint` and moves further adds no second
    // press.
    if (IsButton(event.control) && event.IsPressed() && before.x < DeviceEvent::PressPoint)
        state.presses.push_back(event.control);

    for (const Ref<PlayerInput>& player : Players())
        Guarded([&] { player->Handle(event); });

    // A turn of the wheel is a step, not a state: the next one counts even when it is the same.
    if (event.control == Control::Wheel && event.value != Vector2{})
        Deliver({event.device, Control::Wheel, {}});
}

} // namespace Velmora
