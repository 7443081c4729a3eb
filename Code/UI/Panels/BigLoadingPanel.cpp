#include "Code/UI/Panels/BigLoadingPanel.h"

namespace Velmora::UI {

namespace {
/// Long enough for what was loaded to settle behind the panel.
constexpr int LingerMilliseconds = 1000;
} // namespace

void BigLoadingPanel::OnEventCalled(const Events::BigLoadingEvent* eventObject) {
    if (eventObject)
        Appear();
    else
        CloseShortly();
}

Task<> BigLoadingPanel::CloseShortly() {
    co_await Wait::RealMilliseconds(LingerMilliseconds, this);
    Disappear();
}

} // namespace Velmora::UI
