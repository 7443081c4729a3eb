/*
 * Turns the left and right gamepad actions into steps through a NavigationManager, wrapping at the
 * ends. Presses count only while the enclosing snap layer is active and the object is uncovered.
 * Step moves the selection, then the cursor, and announces last.
 */
#include "Code/UI/Navigation/NavigationGamepadInput.h"

#include "Code/UI/GamepadInput/SnapLayer.h"
#include "Platform/Widgets/EventSystem.h"

namespace Velmora::UI::Navigation {

using GamepadInput::SnapLayer;
using GamepadInput::SnapManager;

void NavigationGamepadInput::OnEnable() {
    inputListener.emplace("UI", 0);
    Listen(LEFT, -1);
    Listen(RIGHT, 1);
}

void NavigationGamepadInput::Listen(std::string_view action, int step) {
    inputListener->RegisterAction(action, [this, step](const CallbackContext& context) {
        if (context.IsPressed() && IsOnActiveLayer())
            Step(step);
        return true;
    });
}

void NavigationGamepadInput::OnFrame() {
    if (navigationHelpers)
        navigationHelpers->SetActive(SnapManager::Current() && SnapManager::Current()->IsEnabled());
}

bool NavigationGamepadInput::IsOnActiveLayer() const {
    const SnapLayer* layer = Object().GetInParents<SnapLayer>();
    return layer && SnapManager::Current() && SnapManager::Current()->IsActiveLayer(layer->Layer()) &&
           !EventSystem::IsCovered(Object());
}

Task<> NavigationGamepadInput::Step(int step) {
    // With four members, a step right from 3 gives 0 and a step left from 0 gives 3.
    int next = manager->CurrentIndex() + step;
    if (next < 0)
        next = manager->Length() - 1;
    else if (next >= manager->Length())
        next = 0;

    // Silent first, so GetActiveMember already returns the target for the snap, while
    // OnNavigationUpdate waits until the snap is done.
    manager->SetIndexSilent(next);
    co_await SnapManager::AutoSnap(manager->GetActiveMember(), true).For(this);
    manager->SetIndex(next);
}

} // namespace Velmora::UI::Navigation
