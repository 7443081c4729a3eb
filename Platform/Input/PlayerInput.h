#pragma once

#include <memory>
#include <span>

#include "Platform/Input/InputActionMap.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// One player's actions. Only those of the current map are performed, and the control scheme follows the device
/// that was used last.
class PlayerInput : public Component {
public:
    /// Gives the player its own copy of the asset's actions, and makes `defaultMap` current.
    void SetActions(std::shared_ptr<const InputActionAsset> actions, std::string_view defaultMap);

    /// The enabled players, in the order in which they joined.
    static std::span<PlayerInput* const> All();

    InputActionMap* FindActionMap(std::string_view name);
    const InputActionMap* currentActionMap() const { return current; }
    /// Releases the actions that the old map still holds. An unknown name logs an error and changes nothing.
    void SwitchCurrentActionMap(std::string_view name);
    const std::string& currentControlScheme() const { return scheme; }

private:
    friend class Devices;

    void OnEnable() override;
    void OnDisable() override;

    void CheckInitialState();
    void Handle(const DeviceEvent& event);

    std::shared_ptr<const InputActionAsset> asset;
    std::deque<InputActionMap> maps;
    InputActionMap* current = nullptr;
    bool mapIsNew = false;
    std::string scheme;
};

} // namespace Velmora
