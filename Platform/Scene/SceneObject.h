#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Transform.h"

namespace Velmora {

/// A named node of the scene: a transform with children and components. Keep one by Ref.
class SceneObject final : public Tracked, public Transform {
public:
    using Builder = std::function<void(SceneObject&)>;

    /// An empty object under the parent, or at the root of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Creates an object and runs the builder on it. No hook runs until the outermost builder has returned; then every
    /// OnCreate runs, and then every OnEnable, in creation order.
    static SceneObject& Build(std::string name, SceneObject* parent, const Builder& build);

    SceneObject& AddChild(std::string childName, Vector3 localPosition = {});

    /// Outside a builder the component's OnCreate and OnEnable run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parentObject ? match : parentObject->GetInParents<T>();
    }

    /// Searches this object, then its descendants depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            match = (*child)->GetInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        VisitComponents([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                matches.push_back(match);
        });
        return matches;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    SceneObject* Parent() const { return parentObject; }
    std::span<SceneObject* const> Children() const { return children; }
    /// The first descendant of that name, depth first.
    SceneObject* FindChild(std::string_view childName) const;
    /// Keeps the local position, rotation and scale. No parent makes it a root.
    void SetParent(SceneObject* newParent);

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// How often it has gone inactive, itself or with an ancestor; lets a long-running step notice even a moment of it.
    std::uint32_t DeactivationCount() const { return deactivationCount; }

    /// A root that is marked so survives scene loads, with all that hangs from it.
    void KeepAcrossScenes() { lasting = true; }

    /// Stops its frame hooks now. At the end of the frame OnDisable and OnDestroy run and every Ref to it, its
    /// descendants and their components reads as empty.
    void Destroy();
    /// The same after that much scaled time.
    void Destroy(float delay);
    bool IsBeingDestroyed() const { return doomed; }

    std::string name;
    std::string tag;
    int layer = 0; ///< 0..31. A new child starts on its parent's layer.

private:
    friend class World;
    friend class Component;

    Component& Adopt(std::unique_ptr<Component> component);
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkDoomed();

    SceneObject* parentObject = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::uint32_t deactivationCount = 0;
    bool active = true;
    bool activeInHierarchy = true;
    bool lasting = false;
    bool doomed = false;
};

} // namespace Velmora
