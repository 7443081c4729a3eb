#pragma once

#include "Code/UI/Panels/EventPanel.h"

namespace Velmora {
class Text;
}

namespace Velmora::UI {

/// A short wait, with a message if there is one. The gamepad's cursor rests for as long as it shows.
class LoadingPanel : public EventPanel<Events::LoadingEvent> {
public:
    Ref<Text> loadingText;
    /// The box around the message.
    Ref<SceneObject> infoPanel;

private:
    void OnEventCalled(const Events::LoadingEvent* eventObject) override;
    void OnAppearing() override;
    void OnDisappeared() override;
};

} // namespace Velmora::UI
