/*
 * A pop-up for one error message at a time: a further ErrorEvent while it is open replaces the
 * text without running the appear animations again.
 */
#pragma once

#include "Code/UI/Panels/EventPanel.h"

namespace Velmora {
class Text;
}

namespace Velmora::UI {

class InteractiveUIElement;

class ErrorPanel : public EventPanel<Events::ErrorEvent> {
public:
    Ref<Text> errorMessageText;
    Ref<InteractiveUIElement> closeButton;

private:
    void OnCreate() override;
    void OnEventCalled(const Events::ErrorEvent* eventObject) override;
};

} // namespace Velmora::UI
