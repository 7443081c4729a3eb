#pragma once

#include "Code/UI/Utilities/InteractiveUIElement.h"

namespace Velmora::UI::Navigation {

/// A tab or list entry of a NavigationManager.
class NavigationMember : public InteractiveUIElement {
public:
    Animators::UIAnimation onActiveAnimation;
    Animators::UIAnimation onDeactiveAnimation;
    Signal<> onActive;
    Signal<> onDeactive;
    /// The selected member can still be clicked.
    bool disableSingleForcing = false;
    /// Set by the manager.
    std::function<void()> OnNavigationMemberClick;

    bool IsCurrentlySelected() const { return isCurrentlySelected; }

    void OnPointerClick(const PointerEvent& event) override;
    void SetAsActiveMember();
    void NoLongerActive();

private:
    bool isCurrentlySelected = false;
};

} // namespace Velmora::UI::Navigation
