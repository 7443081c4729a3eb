#pragma once

#include <string>
#include <vector>

#include "Platform/Input/DeviceEvent.h"

namespace Velmora {

class DataNode;

/// Joins one control, or four buttons that act as a stick, to an action.
struct InputBinding {
    DeviceKind device = DeviceKind::Keyboard;
    /// One control, or a composite's up, down, left and right.
    std::vector<Control> controls;
    /// The control schemes in which the binding counts; in all of them when empty.
    std::vector<std::string> groups;

    bool Answers(Device source, Control control) const;
    bool CountsIn(std::string_view scheme) const;
    Vector2 ValueOn(Device source) const;
    void Read(const DataNode& data);
};

enum class InputActionType {
    /// Performed when its control goes down.
    Button,
    /// Performed at every change of value, the release included.
    PassThrough,
};

struct InputActionDefinition {
    std::string name;
    InputActionType type = InputActionType::Button;
    /// A control that is already held when the map becomes current performs the action.
    bool initialStateCheck = false;
    std::vector<InputBinding> bindings;

    void Read(const DataNode& data);
};

struct InputMapDefinition {
    std::string name;
    std::vector<InputActionDefinition> actions;

    void Read(const DataNode& data);
};

struct ControlScheme {
    std::string name;
    std::vector<DeviceKind> devices;

    void Read(const DataNode& data);
};

/// Action maps and control schemes, as data.
struct InputActionAsset {
    std::string name;
    std::vector<InputMapDefinition> maps;
    std::vector<ControlScheme> controlSchemes;

    void Read(const DataNode& data);
    /// The scheme that using this device selects, if there is one.
    const ControlScheme* SchemeOf(Device device) const;
};

} // namespace Velmora
