/*
 * Reads action maps, bindings and control schemes from data and answers what input handling asks
 * of them. For an event, `SchemeOf` picks the scheme of its device, `Answers` and `CountsIn`
 * decide whether a binding applies, and `ValueOn` fetches the binding's present value from
 * `Devices` rather than from the event.
 */
#include "Platform/Input/InputActionAsset.h"

#include "Platform/Core/DataNode.h"
#include "Platform/Input/Devices.h"

namespace Velmora {
namespace {

// Also the order of the parts in a `composite` list, since `Read` stores them as they come and
// `ValueOn` indexes them by these names.
enum CompositePart { Up, Down, Left, Right, PartCount };

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != range.end();
}

} // namespace

bool InputBinding::Answers(Device source, Control control) const {
    const bool isMyKind = device == DeviceKind::Gamepad ? source.IsGamepad() : source.kind == device;
    return isMyKind && Contains(controls, control);
}

bool InputBinding::CountsIn(std::string_view scheme) const {
    return groups.empty() || Contains(groups, scheme);
}

Vector2 InputBinding::ValueOn(Device source) const {
    if (controls.size() != PartCount)
        return Devices::Value(source, controls.front());
    const auto part = [&](CompositePart which) { return Devices::Value(source, controls[which]).x; };
    // Opposite buttons cancel out: up, left and right together give (0, 1), while up and right
    // give about (0.71, 0.71).
    return Normalized(Vector2{part(Right) - part(Left), part(Up) - part(Down)});
}

void InputBinding::Read(const DataNode& data) {
    data.Require("device", device);
    data.Override("groups", groups);
    if (!data.Has("composite"))
        return controls.push_back(data["control"].As<Control>());
    for (const DataNode& part : data["composite"].Items(PartCount))
        controls.push_back(part.As<Control>());
}

void InputActionDefinition::Read(const DataNode& data) {
    data.Require("name", name);
    data.Require("type", type);
    data.Override("initialStateCheck", initialStateCheck);
    data.Require("bindings", bindings);
}

void InputMapDefinition::Read(const DataNode& data) {
    data.Require("name", name);
    data.Require("actions", actions);
}

void ControlScheme::Read(const DataNode& data) {
    data.Require("name", name);
    data.Require("devices", devices);
}

void InputActionAsset::Read(const DataNode& data) {
    data.Require("name", name);
    data.Require("maps", maps);
    data.Require("controlSchemes", controlSchemes);
}

const ControlScheme* InputActionAsset::SchemeOf(Device device) const {
    // An on-screen gamepad thus selects the touch scheme, though `Answers` still matches it by its
    // own kind. The first scheme that lists the kind wins.
    const DeviceKind kind = device.onScreen ? DeviceKind::Touchscreen : device.kind;
    for (const ControlScheme& scheme : controlSchemes)
        if (Contains(scheme.devices, kind))
            return &scheme;
    return nullptr;
}

} // namespace Velmora
