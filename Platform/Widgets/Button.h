/*
 * A selectable whose pointer clicks and submits take one path, which ends in its signal.
 */
#pragma once

#include "Platform/Widgets/Selectable.h"

namespace Velmora {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnSubmit() override;
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
};

} // namespace Velmora
