#pragma once

#include "Code/UI/GamepadInput/SnapManager.h"

namespace Velmora::UI {
class Panel;
}

namespace Velmora::UI::GamepadInput {

/// Offers the elements below it to the gamepad's cursor while its panel is open.
class SnapLayer : public Component {
public:
    /// The panel on the same object, unless another is given. A screen without one registers by hand.
    Ref<Panel> targetPanel;
    std::uint8_t layer = 0;
    bool debugger = false;
    /// Where the cursor goes first; the first that accepts wins.
    std::vector<Ref<SceneObject>> snapAtAppears;
    bool disableAutoRegistering = false;
    bool updateSnapWhenUnregister = true;

    std::uint8_t Layer() const { return layer; }

    void RegisterLayer();
    Task<> UnRegisterLayer();
    /// Takes in the elements that came or went, without an automatic jump of the cursor in between.
    void UpdateLayer();
    void SetSnapTarget(SceneObject* target) { snapAtAppears = {target}; }
    /// Those below it, active or not, but for the ones that belong to a layer further down.
    Snappables mySnappables() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LogMembers(const Snappables& members) const;
};

} // namespace Velmora::UI::GamepadInput
