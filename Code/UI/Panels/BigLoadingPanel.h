#pragma once

#include "Code/UI/Panels/EventPanel.h"

namespace Velmora::UI {

/// Covers the whole screen while a match is loaded or left.
class BigLoadingPanel : public EventPanel<Events::BigLoadingEvent> {
private:
    void OnEventCalled(const Events::BigLoadingEvent* eventObject) override;
    Task<> CloseShortly();
};

} // namespace Velmora::UI
