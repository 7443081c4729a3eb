#pragma once

#include "Code/UI/Navigation/NavigationManager.h"
#include "Code/UI/Panels/Panel.h"

namespace Velmora::UI::Navigation {

/// Shows the page of the selected tab.
class NavigationCategory : public Component {
public:
    Ref<NavigationManager> navigationManager;
    /// By tab; a tab may have none.
    std::vector<Ref<Panel>> panels;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowPage(int index);
};

} // namespace Velmora::UI::Navigation
