/*
 * Waits for the general interface to load, then triggers MainMenuEvent for its listeners.
 */
#include "Code/Boot.h"

#include "Code/UI/Events/UIEvents.h"
#include "Code/UI/UILoader.h"

namespace Velmora {

Task<> Boot::OpenMainMenu() {
    co_await UILoader::Current()->GeneralUILoader.Load();
    EventManager::Trigger(MainMenuEvent{});
}

} // namespace Velmora
