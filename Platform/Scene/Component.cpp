/*
 * Steps a component through creation, running and stopping as its own switch and its object's
 * activity change.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/World.h"

namespace Velmora {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::DestroyComponent() {
    doomed = true;
    World::Instance().NoteDoomed();
}

void Component::CreateIfDue() {
    if (!built || created || doomed || !object->IsActiveInHierarchy())
        return;
    // Set before the hook, so that a call coming back here from OnCreate does not create it twice.
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    CreateIfDue();
    const bool shouldRun = created && enabled && object->IsActiveInHierarchy();
    // A doomed component may still stop, but it does not start again.
    if (shouldRun == running || (shouldRun && doomed))
        return;

    running = shouldRun;
    if (!running) {
        Guarded([this] { OnDisable(); });
        return;
    }
    if (awaitsStart)
        World::Instance().QueueStart(*this);
    Guarded([this] { OnEnable(); });
}

} // namespace Velmora
