#pragma once

#include "Code/UI/Events/UIEvents.h"
#include "Platform/Scene/Component.h"
#include "Platform/Widgets/PointerEvents.h"

namespace Velmora::UI {

/// Takes a pointer's clicks, arrivals and departures, and tells the event bus of them.
class AbstractInteractiveUI : public Component, public IPointerClickHandler, public IPointerHoverHandler {
public:
    void OnPointerClick(const PointerEvent&) override { EventManager::Trigger(Events::UIClickEvent{}); }
    void OnPointerEnter(const PointerEvent&) override { EventManager::Trigger(Events::UIPointerEnterEvent{}); }
    void OnPointerExit(const PointerEvent&) override { EventManager::Trigger(Events::UIPointerExitEvent{}); }

protected:
    AbstractInteractiveUI() = default;
};

} // namespace Velmora::UI
