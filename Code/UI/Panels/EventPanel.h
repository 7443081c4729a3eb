#pragma once

#include "Code/UI/Panels/Panel.h"

namespace Velmora::UI {

/// A panel that one type of event opens with a payload and closes with none.
template <class T>
class EventPanel : public Panel {
protected:
    void OnEnable() override {
        Panel::OnEnable();
        EventManager::Subscribe<T>(this, &EventPanel::OnEventCalled);
    }

    void OnDisable() override {
        Panel::OnDisable();
        EventManager::UnSubscribe<T>(this, &EventPanel::OnEventCalled);
    }

    virtual void OnEventCalled(const T* eventObject) = 0;
};

} // namespace Velmora::UI
