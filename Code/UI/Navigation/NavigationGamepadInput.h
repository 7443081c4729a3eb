#pragma once

#include <optional>

#include "Code/Input/InputListener.h"
#include "Code/UI/Navigation/NavigationManager.h"

namespace Velmora::UI::Navigation {

/// Steps through a group with the gamepad's shoulder buttons.
class NavigationGamepadInput : public Component {
public:
    static constexpr std::string_view LEFT = "Left";
    static constexpr std::string_view RIGHT = "Right";

    Ref<NavigationManager> manager;
    /// The button hints, shown while the gamepad's cursor is.
    Ref<SceneObject> navigationHelpers;

private:
    void OnEnable() override;
    void OnDisable() override { inputListener.reset(); }
    void OnFrame() override;

    void Listen(std::string_view action, int step);
    bool IsOnActiveLayer() const;
    Task<> Step(int step);

    std::optional<InputListener> inputListener;
};

} // namespace Velmora::UI::Navigation
