/*
 * An on/off control whose clicks go through OnSubmit, so pointers and keys obey the same
 * interactable check.
 */
#pragma once

#include "Platform/Widgets/Selectable.h"

namespace Velmora {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Active while it is on.
    Ref<SceneObject> checkMark;
    // Changes made from code through SetIsOn fire it too.
    Signal<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);

    void OnSubmit() override;
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }

private:
    bool on = false;
};

} // namespace Velmora
