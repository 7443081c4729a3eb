/*
 * Keeps the selected index of a group and spreads each change to its members and listeners.
 * RefreshMembers gathers the active members and wires their clicks and hovers back here; clicks
 * and SetIndex meet in Select, which limits the index before IndexUpdate restyles the members and
 * sends the signals.
 */
#include "Code/UI/Navigation/NavigationManager.h"

#include "Code/Audio/UINavigationAudio.h"
#include "Code/UI/GamepadInput/SnapManager.h"

namespace Velmora::UI::Navigation {

void NavigationManager::OnStart() {
    if (selectOnAwake != None)
        OnInteraction(selectOnAwake);
}

void NavigationManager::RefreshMembers() {
    members.clear();
    for (NavigationMember* member : Object().GetAllInChildren<NavigationMember>()) {
        // Removed before the activity check, so inactive members stop reporting hovers and active
        // ones are not registered twice.
        member->onHover.Remove(this);
        member->onUnHover.Remove(this);
        if (!member->Object().IsActiveInHierarchy())
            continue;

        // Counts active members only: if the second of three is inactive, the third gets index 1.
        const int index = Length();
        members.emplace_back(member);
        member->OnNavigationMemberClick = [self = Ref<NavigationManager>(this), index] { self->OnInteraction(index); };
        member->onHover.Add(this, [this, index] { OnHover(index); });
        member->onUnHover.Add(this, [this] { OnHover(None); });
    }
}

NavigationMember* NavigationManager::GetActiveMember() const {
    return currentIndex >= 0 && currentIndex < Length() ? members[currentIndex].Get() : nullptr;
}

void NavigationManager::OnInteraction(int index) {
    Audio::UINavigationAudio::Play(onSelectSoundId);
    SetIndex(index);
}

void NavigationManager::SetInteraction(bool value) {
    for (const Ref<NavigationMember>& member : members)
        member->SetIsInteractable(value);
}

void NavigationManager::Select(int value, bool isSilent, bool ignoreSnap) {
    // With four members 7 becomes 3; an empty group always yields None.
    currentIndex = std::clamp(value, None, Length() - 1);
    IndexUpdate(isSilent, ignoreSnap);
}

Task<> NavigationManager::IndexUpdate(bool isSilent, bool ignoreSnap) {
    // The index has already moved by now; only its effects are withheld.
    if (!isClickable)
        co_return;

    for (int index = 0; index < Length(); ++index) {
        if (index == currentIndex)
            members[index]->SetAsActiveMember();
        else if (members[index]->IsCurrentlySelected())
            members[index]->NoLongerActive();
    }
    OnNavUpdate.Invoke();
    if (isSilent)
        co_return;

    OnNavigationUpdate.Invoke(currentIndex);
    if (snapOnSelection && currentIndex != None && !ignoreSnap)
        co_await GamepadInput::SnapManager::AutoSnap(GetActiveMember(), true);
}

} // namespace Velmora::UI::Navigation
