#pragma once

#include <functional>
#include <span>
#include <string>

#include "Platform/Core/Signal.h"
#include "Platform/Core/Task.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// The scenes of the game. One is loaded at a time; loading replaces every root that is not kept across scenes.
class Scenes {
public:
    /// The builder makes the scene's roots with SceneObject::Create; no hook runs until it has returned.
    /// A scene's index is its place in the order of registration.
    static void Register(std::string name, std::function<void()> build);

    /// The change happens at the end of the frame, and the task ends on the frame after, with the scene's name.
    /// It fails for a scene that is not registered.
    static Task<std::string> Load(std::string name);
    static Task<std::string> Load(int index);

    /// Empty before the first load.
    static const std::string& ActiveName();
    /// Invoked with the scene's name once its components are created and enabled.
    static Signal<const std::string&>& Loaded();

    /// Every root, in creation order.
    static std::span<SceneObject* const> Roots();
    /// Every component of every object, in creation order.
    static std::span<Component* const> Components();

    /// The oldest T on an active object that is not being destroyed. It walks every component: keep the answer.
    template <class T>
    static T* Find() {
        for (Component* component : Components())
            if (component->Object().IsActiveInHierarchy() && !component->Object().IsBeingDestroyed())
                if (T* match = dynamic_cast<T*>(component))
                    return match;
        return nullptr;
    }

    /// The first active object of that name.
    static SceneObject* FindObject(std::string_view name);

private:
    friend class Runtime;

    static void ApplyPendingChanges();
};

/// Names a scene. In data files: its name.
struct SceneReference {
    std::string name;

    template <class Node>
    void Read(const Node& node) {
        node.Into(name);
    }
};

} // namespace Velmora
