#pragma once

#include <optional>

#include "Platform/Input/DeviceEvent.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// Shows the hints for whatever the player has in hand, so that the touch buttons double as a key to the others.
class NoxUIDeviceHints : public Component {
public:
    std::vector<Ref<SceneObject>> forTouch;
    std::vector<Ref<SceneObject>> forKeyboard;
    std::vector<Ref<SceneObject>> forGamepad;
    /// Drawn smaller while no thumb needs them.
    std::vector<Ref<SceneObject>> thumbSized;
    float scaleWithoutTouch = 0.7F;

private:
    enum class Hands { Touch, Keyboard, Gamepad };

    void OnEnable() override;
    void OnFrame() override;
    void Show(Hands hands);

    std::optional<Hands> shown;
};

} // namespace Velmora
