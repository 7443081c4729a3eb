/*
 * Owns the scene's objects and drives component hooks from registration to destruction. Registered
 * components wait until no build is open, and Wake then creates and enables them. Queued starts
 * join the per-frame lists, which call the frame hooks in order of serial. Doomed objects stay in
 * place until FlushDestroyed has run their last hooks. The lists hold plain pointers, so a
 * component must leave them before it is freed.
 */
#include "Platform/Scene/World.h"

#include <utility>

#include "Platform/Core/Log.h"

namespace Velmora {

World& World::Instance() {
    static World world;
    return world;
}

SceneObject& World::NewObject() {
    return *roots.emplace_back(objects.emplace_back(std::make_unique<SceneObject>()).get());
}

void World::Register(Component& component) {
    component.serial = nextSerial++;
    components.push_back(&component);
    unbuilt.push_back(&component);
    if (buildDepth == 0)
        Wake();
}

void World::Build(const std::function<void()>& build) {
    // New objects are appended, so those from this index on belong to the build. With 5 before and
    // 8 when it throws, objects 5, 6 and 7 are destroyed.
    const std::size_t firstObject = objects.size();
    ++buildDepth;
    try {
        build();
    } catch (...) {
        --buildDepth;
        for (std::size_t i = firstObject; i < objects.size(); ++i)
            objects[i]->Destroy();
        throw;
    }
    // A nested build brings the depth from 2 to 1 and wakes nothing; the outermost reaches 0 and
    // wakes all that was held back.
    if (--buildDepth == 0)
        Wake();
}

void World::Wake() {
    // Taken out first, because a hook may register further components, which would change the list
    // during the loop.
    const std::vector<Component*> waking = std::exchange(unbuilt, {});
    for (Component* component : waking)
        component->built = true;
    for (Component* component : waking)
        component->CreateIfDue();
    for (Component* component : waking)
        component->RefreshRunning();
}

void World::RunStarts() {
    // An OnStart may enable more components, which start in the same pass.
    while (!starting.empty()) {
        std::vector<Component*> batch = std::exchange(starting, {});
        std::ranges::sort(batch, {}, &Component::serial);
        for (Component* component : batch) {
            // An inactive component is skipped with its flag still set. One queued twice starts
            // once, since the first pass clears the flag.
            if (!component->IsActiveAndEnabled() || !std::exchange(component->awaitsStart, false))
                continue;
            for (HookList* list : {&physicsStep, &frame, &lateFrame})
                list->Add(component);
            Guarded([component] { component->OnStart(); });
        }
    }
}

void World::RunPhysicsStep() {
    physicsStep.Run();
}

void World::RunFrame() {
    frame.Run();
}

void World::RunLateFrame() {
    lateFrame.Run();
}

void World::HookList::Add(Component* component) {
    // Keeps the members sorted by serial: 7 added to 2, 5, 9 goes between 5 and 9.
    members.insert(std::ranges::upper_bound(members, component->serial, {}, &Component::serial), component);
}

void World::HookList::Run() {
    bool anyUnused = false;
    for (Component* component : members) {
        if (component->IsActiveAndEnabled())
            Guarded([&] { (component->*hook)(); });
        // Read after the hook, so a flag cleared during the call counts at once. Removal waits
        // until the loop is over, as erasing would upset the iteration.
        anyUnused |= !(component->*isUsed);
    }
    if (anyUnused)
        std::erase_if(members, [this](const Component* component) { return !(component->*isUsed); });
}

void World::FlushDestroyed() {
    // Last hooks may doom more objects, so the farewells repeat until none do. The outer loop
    // catches whatever the destructors doom.
    while (anyDoomed) {
        while (SayFarewell()) {
        }
        FreeDoomed();
    }
}

void World::DestroyRoots(bool lastingToo) {
    // Destroy only marks, so the list of roots does not change during this loop.
    for (SceneObject* root : roots)
        if (lastingToo || !root->lasting)
            root->Destroy();
    FlushDestroyed();
}

/// Runs the last hooks of the doomed components; true when those have doomed others.
bool World::SayFarewell() {
    // Cleared first, so that at the end it tells whether these hooks doomed anything further.
    anyDoomed = false;
    std::vector<Component*> leaving;
    std::ranges::copy_if(components, std::back_inserter(leaving), &Component::doomed);
    for (Component* component : leaving)
        component->SetEnabled(false);
    // Clearing the flag gives each created component a single OnDestroy, although repeated rounds
    // meet it again.
    for (Component* component : leaving)
        if (std::exchange(component->created, false))
            Guarded([component] { component->OnDestroy(); });
    return anyDoomed;
}

void World::FreeDoomed() {
    for (auto* list : {&components, &unbuilt, &starting, &physicsStep.members, &frame.members, &lateFrame.members})
        std::erase_if(*list, [](const Component* component) { return component->doomed; });

    // Destructors run last, on a world that no longer knows them; components go before their objects.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    // Locals are destroyed in reverse order of declaration, so this must stay below deadObjects.
    std::vector<std::unique_ptr<Component>> deadComponents;
    for (std::unique_ptr<SceneObject>& object : objects) {
        for (std::unique_ptr<Component>& component : object->components) {
            if (component->doomed) {
                component->Expire();
                deadComponents.push_back(std::move(component));
            }
        }
        std::erase(object->components, nullptr);
        if (object->doomed) {
            object->Expire();
            // Only the top of a doomed subtree needs detaching. A doomed parent moved out earlier
            // is still alive in deadObjects, so its mark can be read.
            if (object->parentObject && !object->parentObject->doomed) {
                std::erase(object->parentObject->children, object.get());
                object->AttachTo(nullptr);
            }
            deadObjects.push_back(std::move(object));
        }
    }
    std::erase(objects, nullptr);
    std::erase_if(roots, [](const SceneObject* root) { return root->doomed; });
}

} // namespace Velmora
