/*
 * Registers a gamepad action one frame after the component is enabled and turns its press into a
 * click on the snappable element of the same object.
 */
#include "Code/UI/Navigation/GamepadClick.h"

#include "Code/UI/GamepadInput/SnapManager.h"
#include "Platform/Widgets/EventSystem.h"

namespace Velmora::UI::Navigation {

using GamepadInput::ISnappable;
using GamepadInput::SnapManager;

Task<> GamepadClick::ListenFromNextFrame() {
    co_await Wait::NextFrame(this);
    // The component may have been disabled during the wait; a listener made now would outlast
    // OnDisable.
    if (!IsActiveAndEnabled())
        co_return;
    inputListener.emplace("UI", 0);
    inputListener->RegisterAction(actionMap, std::bind_front(&GamepadClick::OnAction, this));
}

bool GamepadClick::OnAction(const CallbackContext& context) {
    if (context.ReadFloat() != 1)
        return false;
    ISnappable* element = Object().Get<ISnappable>();
    if (SnapManager::Current() && SnapManager::Current()->IsInLayer(element) && !EventSystem::IsCovered(Object()))
        element->OnClick();
    return true;
}

} // namespace Velmora::UI::Navigation
