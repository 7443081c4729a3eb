/*
 * Keeps the table of numbered layers and decides which one is active. Registering fills and
 * enables a layer, unregistering disables it once nothing is left, and both recompute the active
 * layer before any call to AutoSnap. The table is static and so belongs to no single manager,
 * while the active layer and the pointed element are members reached through Current().
 */
#include "Code/UI/GamepadInput/SnapManager.h"

#include "Platform/Core/ResetHook.h"

namespace Velmora::UI::GamepadInput {

bool SnapManager::LAYER::Contains(const ISnappable* snappable) const {
    return snappable && std::ranges::any_of(List, [=](const ISnappable* member) { return member == snappable; });
}

void SnapManager::LAYER::SetLastPointed(ISnappable* snappable) {
    Log::Info("LastPointed on layer {} assigned {}", layer, NameOf(snappable));
    LastPointed = snappable;
}

std::array<SnapManager::LAYER, SnapManager::MAX_LAYERS>& SnapManager::layers() {
    static std::array<LAYER, MAX_LAYERS> table;
    static const ResetHook reset{[] { table = {}; }};
    return table;
}

void SnapManager::Clear() {
    // Each layer gets its index back, because UpdateActiveLayer reads the number from the layer
    // and not from its place in the table.
    for (int number = 0; number < MAX_LAYERS; ++number)
        layers()[number] = {.layer = number};
    if (SnapManager* manager = Current()) {
        manager->activeLayer = 0;
        manager->currentPointed = nullptr;
    }
}

bool SnapManager::IsInLayer(const ISnappable* snappable) const {
    return layers()[activeLayer].Contains(snappable);
}

void SnapManager::UpdateActiveLayer() {
    activeLayer = 0;
    // The table is walked upwards, so the last enabled layer wins: with 0, 2 and 5 enabled the
    // result is 5, and with none it stays 0.
    for (const LAYER& layer : layers())
        if (layer.IsEnabled)
            activeLayer = static_cast<std::uint8_t>(layer.layer);
    Log::Info("[SnapManager] Active layer: {}", activeLayer);
}

void SnapManager::FixNulls() {
    for (LAYER& layer : layers()) {
        std::erase_if(layer.List, [](const ISnappable* member) { return !member || !member->gObject(); });
        // Runs after the erasing, so a last pointed element that has just been dropped is
        // forgotten too.
        if (layer.LastPointed && !layer.Contains(layer.LastPointed))
            layer.SetLastPointed(nullptr);
    }
}

Task<> SnapManager::Register(Snappables snappables, std::uint8_t layer, Snappables snapRightAway) {
    Log::Info("[SnapManager] Register snap right away count {}", snapRightAway.size());
    if (!Current())
        co_return;

    LAYER& target = layers().at(layer);
    target.IsEnabled = true;
    for (const Ref<ISnappable>& snappable : snappables)
        if (!target.Contains(snappable))
            target.List.push_back(snappable);
    // An empty entry gets past the duplicate check above, as Contains denies null, and is taken
    // out here.
    FixNulls();
    Current()->UpdateActiveLayer();

    Log::Info("Target snappables count {}", snapRightAway.size());
    for (const Ref<ISnappable>& first : snapRightAway) {
        Log::Info("[Trying To Snap] {}", NameOf(first));
        if (co_await AutoSnap(first, false))
            break;
    }
}

Task<> SnapManager::UnRegister(Snappables snappables, std::uint8_t layer, bool updateSnap) {
    SnapManager* manager = Current();
    if (!manager)
        co_return;

    LAYER& target = layers().at(layer);
    // Read before the erasing, so that unregistering from a layer that was already empty doesn't
    // move the cursor.
    const bool hadMembers = !target.List.empty();
    for (const ISnappable* snappable : snappables) {
        std::erase_if(target.List, [=](const ISnappable* member) { return member == snappable; });
        if (manager->currentPointed.Get() == snappable)
            manager->currentPointed = nullptr;
    }
    if (updateSnap)
        FixNulls();
    // Emptying the highest layer hands control down: if 0 and 3 were enabled and 3 runs empty, 0
    // becomes active.
    if (target.List.empty())
        target.IsEnabled = false;
    manager->UpdateActiveLayer();

    if (hadMembers && updateSnap && manager->IsEnabled())
        co_await AutoSnap(nullptr, false);
}

void SnapManager::LogActiveLayer() const {
    Log::Info("active layer: {}", activeLayer);
    Log::Info("active snapped: {}", NameOf(currentPointed));
    for (const ISnappable* member : layers()[activeLayer].List)
        Log::Info("{} is interactable: {}", NameOf(member), member && member->isSnappable());
}

} // namespace Velmora::UI::GamepadInput
