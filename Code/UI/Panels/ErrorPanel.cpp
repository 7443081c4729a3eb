/*
 * The close button does not hide the panel itself: it triggers a null ErrorEvent, which comes back
 * through OnEventCalled and ends in Disappear.
 */
#include "Code/UI/Panels/ErrorPanel.h"

#include "Code/UI/Utilities/InteractiveUIElement.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI {

void ErrorPanel::OnCreate() {
    closeButton->onClick.Add([] { EventManager::Trigger<Events::ErrorEvent>(nullptr); });
}

void ErrorPanel::OnEventCalled(const Events::ErrorEvent* eventObject) {
    if (!eventObject)
        return Disappear();
    Appear();
    errorMessageText->SetText(eventObject->Error);
}

} // namespace Velmora::UI
