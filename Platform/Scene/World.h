#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// Owns every scene object and calls the hooks. Game code goes through SceneObject and Scenes.
class World {
public:
    static World& Instance();

    SceneObject& NewObject();
    void Register(Component& component);
    /// Holds back the hooks of whatever the function makes until it, and any build around it, has returned.
    void Build(const std::function<void()>& build);

    void QueueStart(Component& component) { starting.push_back(&component); }
    void NoteDoomed() { anyDoomed = true; }

    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();
    void FlushDestroyed();
    /// Destroys the roots now; the lasting ones too when asked.
    void DestroyRoots(bool lastingToo);

    std::vector<SceneObject*> roots;
    std::vector<Component*> components;

private:
    /// The started components that may use one per-frame hook, in creation order.
    struct HookList {
        void Add(Component* component);
        void Run();

        void (Component::*hook)();
        bool Component::*isUsed;
        std::vector<Component*> members;
    };

    void Wake();
    bool SayFarewell();
    void FreeDoomed();

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Component*> unbuilt;
    std::vector<Component*> starting;
    HookList physicsStep{&Component::OnPhysicsStep, &Component::usesPhysicsStep};
    HookList frame{&Component::OnFrame, &Component::usesFrame};
    HookList lateFrame{&Component::OnLateFrame, &Component::usesLateFrame};
    std::uint64_t nextSerial = 0;
    int buildDepth = 0;
    bool anyDoomed = false;
};

} // namespace Velmora
