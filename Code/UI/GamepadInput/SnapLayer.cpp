/*
 * Registers the snappable elements below an object with SnapManager when its panel starts to
 * appear, and takes them out when it starts to disappear. The member list is gathered afresh on
 * each call, so elements created or removed in between call for UpdateLayer.
 */
#include "Code/UI/GamepadInput/SnapLayer.h"

#include "Code/UI/Panels/Panel.h"

namespace Velmora::UI::GamepadInput {

void SnapLayer::OnCreate() {
    if (!targetPanel)
        targetPanel = Object().Get<Panel>();
}

void SnapLayer::OnEnable() {
    // An object without a panel must set this flag, as the lines below use targetPanel directly.
    if (disableAutoRegistering)
        return;
    targetPanel->OnAppearingEvent.Add(this, [this] { RegisterLayer(); });
    targetPanel->OnDisappearingEvent.Add(this, [this] { UnRegisterLayer(); });
}

void SnapLayer::OnDisable() {
    if (!targetPanel)
        return;
    targetPanel->OnAppearingEvent.Remove(this);
    targetPanel->OnDisappearingEvent.Remove(this);
}

Snappables SnapLayer::mySnappables() const {
    Snappables mine;
    // An element belongs to the nearest layer above it, so a button under an inner layer is left
    // out of the outer one and is not registered twice.
    for (ISnappable* snappable : Object().GetAllInChildren<ISnappable>())
        if (snappable->gObject() && snappable->gObject()->GetInParents<SnapLayer>() == this)
            mine.emplace_back(snappable);
    return mine;
}

void SnapLayer::RegisterLayer() {
    Log::Info("[SnapLayer] RegisterLayer on {} => {}", layer, Object().name);
    const Snappables members = mySnappables();
    LogMembers(members);

    Snappables firstTargets;
    // A missing object becomes a null entry, so the order of preference stays as given.
    for (const SceneObject* target : snapAtAppears)
        firstTargets.emplace_back(target ? target->Get<ISnappable>() : nullptr);
    SnapManager::Register(members, layer, std::move(firstTargets));
}

Task<> SnapLayer::UnRegisterLayer() {
    Log::Info("[SnapLayer] UnRegisterLayer {}", Object().name);
    const Snappables members = mySnappables();
    LogMembers(members);

    SnapManager::UnRegister(members, layer, updateSnapWhenUnregister);
    // With no target and no force, AutoSnap leaves the cursor alone if it still points at an
    // active element of the active layer.
    if (updateSnapWhenUnregister && SnapManager::Current() && SnapManager::Current()->IsEnabled())
        co_await SnapManager::AutoSnap(nullptr, false);
}

void SnapLayer::UpdateLayer() {
    // UnRegisterLayer reads this flag before it first waits, so it can be set again right after
    // the call.
    updateSnapWhenUnregister = false;
    UnRegisterLayer();
    updateSnapWhenUnregister = true;
    RegisterLayer();
}

void SnapLayer::LogMembers(const Snappables& members) const {
    if (debugger)
        for (const ISnappable* member : members)
            Log::Info("{}", NameOf(member));
}

} // namespace Velmora::UI::GamepadInput
