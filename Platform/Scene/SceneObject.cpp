/*
 * Builds and rearranges the scene tree, and passes activity and destruction down it. A new object
 * enters the world as a root and moves under its parent afterwards. A change of parent or of the
 * active flag recomputes the cached activity of the subtree, then updates the affected components
 * in order of serial. Destruction here only marks; the world runs the last hooks and frees the
 * memory when it flushes.
 */
#include "Platform/Scene/SceneObject.h"

#include "Platform/Core/Task.h"
#include "Platform/Scene/World.h"

namespace Velmora {

namespace {

std::vector<SceneObject*>& Roots() {
    return World::Instance().roots;
}

// The Ref is taken by value because the coroutine keeps its parameters while suspended, and a
// reference could dangle by then.
Task<> DestroyAfter(Ref<SceneObject> object, float delay) {
    co_await Wait::Seconds(delay, object);
    object->Destroy();
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = World::Instance().NewObject();
    object.name = std::move(name);
    if (parent) {
        object.layer = parent->layer;
        object.SetParent(parent);
    }
    return object;
}

SceneObject& SceneObject::Build(std::string name, SceneObject* parent, const Builder& build) {
    SceneObject* object = nullptr;
    World::Instance().Build([&] {
        object = &Create(std::move(name), parent);
        build(*object);
    });
    return *object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vector3 localPosition) {
    SceneObject& child = Create(std::move(childName), this);
    child.SetLocalPosition(localPosition);
    return child;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *components.emplace_back(std::move(component));
    adopted.object = this;
    // Set before registering, because outside a build Register runs the first hooks at once.
    adopted.doomed = doomed;
    World::Instance().Register(adopted);
    return adopted;
}

void SceneObject::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const std::unique_ptr<Component>& component : components)
        visit(*component);
    for (const SceneObject* child : children)
        child->VisitComponents(visit);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children)
        if (SceneObject* match = child->name == childName ? child : child->FindChild(childName))
            return match;
    return nullptr;
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parentObject)
        return;
    std::erase(parentObject ? parentObject->children : Roots(), this);
    (newParent ? newParent->children : Roots()).push_back(this);
    parentObject = newParent;
    AttachTo(newParent);
    // The world frees only what is marked, so an unmarked child would outlive this parent and keep
    // a dangling pointer to it.
    if (newParent && newParent->doomed)
        Destroy();
    RefreshActivity();
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Collected before any hook runs, so that hooks may change the tree without disturbing the
    // walk.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    std::ranges::sort(affected, {}, &Component::serial);
    for (Component* component : affected)
        component->CreateIfDue();
    for (Component* component : affected)
        component->RefreshRunning();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool value = active && (!parentObject || parentObject->activeInHierarchy);
    // Descendants depend on this object only through this value. Toggling the parent of a
    // switched-off child gives false both times, so the walk stops at that child.
    if (value == activeInHierarchy)
        return;
    activeInHierarchy = value;
    if (!value)
        ++deactivationCount;
    for (const std::unique_ptr<Component>& component : components)
        affected.push_back(component.get());
    for (SceneObject* child : children)
        child->SpreadActivity(affected);
}

void SceneObject::Destroy() {
    MarkDoomed();
    World::Instance().NoteDoomed();
}

void SceneObject::Destroy(float delay) {
    DestroyAfter(this, delay);
}

void SceneObject::MarkDoomed() {
    doomed = true;
    // Components carry their own mark because the world filters its component lists without
    // looking at the objects.
    for (const std::unique_ptr<Component>& component : components)
        component->doomed = true;
    for (SceneObject* child : children)
        child->MarkDoomed();
}

} // namespace Velmora
