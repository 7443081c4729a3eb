/*
 * Follows a NavigationManager's selection, closing the other pages before it opens the chosen one.
 */
#include "Code/UI/Navigation/NavigationCategory.h"

#include "Platform/Core/Log.h"

namespace Velmora::UI::Navigation {

void NavigationCategory::OnEnable() {
    navigationManager->OnNavigationUpdate.Add(this, [this](int index) { ShowPage(index); });
}

void NavigationCategory::OnDisable() {
    // The manager may already be gone.
    if (navigationManager)
        navigationManager->OnNavigationUpdate.Remove(this);
}

void NavigationCategory::ShowPage(int index) {
    Log::Info("Catergory Update {}", index);
    // None, an index past the list or an empty entry gives no page, and the open ones just close.
    Panel* const page = index >= 0 && index < std::ssize(panels) ? panels[index].Get() : nullptr;
    for (Panel* panel : panels)
        if (panel && panel != page)
            panel->Disappear();
    if (page)
        page->Appear();
}

} // namespace Velmora::UI::Navigation
