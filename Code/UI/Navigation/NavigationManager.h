#pragma once

#include "Code/UI/Navigation/NavigationMember.h"

namespace Velmora::UI::Navigation {

/// A row of tabs or entries below it, of which one is selected.
class NavigationManager : public Component {
public:
    static constexpr int None = -1;

    Signal<int> OnNavigationUpdate;
    /// With None when the pointer leaves a member.
    Signal<int> OnNavigationHover;
    /// Also for silent changes.
    Signal<> OnNavUpdate;
    std::string onSelectSoundId;
    /// Chosen on the first frame.
    int selectOnAwake = None;
    /// The gamepad's cursor follows the selection.
    bool snapOnSelection = false;
    /// When false, a change of index shows and announces nothing.
    bool isClickable = true;

    int Length() const { return static_cast<int>(members.size()); }
    int CurrentIndex() const { return currentIndex; }
    std::span<const Ref<NavigationMember>> Members() const { return members; }
    NavigationMember* GetActiveMember() const;

    void SetIndex(int value, bool ignoreSnap = false) { Select(value, false, ignoreSnap); }
    void SetIndexSilent(int value) { Select(value, true, false); }
    /// The user chose a member.
    void OnInteraction(int index);
    void OnHover(int index) const { OnNavigationHover.Invoke(index); }
    void SetInteraction(bool value);
    /// Makes a group of the members that are active now.
    void RefreshMembers();

private:
    void OnCreate() override { RefreshMembers(); }
    void OnStart() override;

    void Select(int value, bool isSilent, bool ignoreSnap);
    Task<> IndexUpdate(bool isSilent, bool ignoreSnap);

    std::vector<Ref<NavigationMember>> members;
    int currentIndex = 0;
};

} // namespace Velmora::UI::Navigation
