/*
 * Opens and closes on LoadingEvent, and switches SnapManager off as the panel begins to appear.
 * The switch back sits in OnDisappeared, so it waits for the disappear animations to finish.
 */
#include "Code/UI/Panels/LoadingPanel.h"

#include "Code/UI/GamepadInput/SnapManager.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI {

void LoadingPanel::OnEventCalled(const Events::LoadingEvent* eventObject) {
    if (!eventObject) {
        Log::Info("closing loading");
        return Disappear();
    }
    Log::Info("opening loading");
    Appear();

    const bool hasMessage = !eventObject->Message.empty();
    infoPanel->SetActive(hasMessage);
    // For an empty message the old text stays in the widget; only the box is switched off.
    if (hasMessage)
        loadingText->SetText(eventObject->Message);
}

void LoadingPanel::OnAppearing() {
    Panel::OnAppearing();
    GamepadInput::SnapManager::Disable();
}

void LoadingPanel::OnDisappeared() {
    Panel::OnDisappeared();
    GamepadInput::SnapManager::Enable();
}

} // namespace Velmora::UI
