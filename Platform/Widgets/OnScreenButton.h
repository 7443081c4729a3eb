#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/PointerEvents.h"

namespace Velmora {

/// Holds a key down for as long as a finger is on it.
class OnScreenButton : public Component, public IPointerPressHandler {
public:
    Control key = Control::Space;
    /// Active while it is held.
    Ref<SceneObject> pressMark;

    void OnPointerDown(const PointerEvent&) override { SetFingers(fingers + 1); }
    void OnPointerUp(const PointerEvent&) override { SetFingers(std::max(fingers - 1, 0)); }

private:
    void OnDisable() override { SetFingers(0); }
    void SetFingers(int count);

    int fingers = 0;
};

} // namespace Velmora
