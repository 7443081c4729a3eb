#pragma once

#include <cstdint>

#include "Platform/Core/Ref.h"

namespace Velmora {

class SceneObject;

/// A piece of behaviour on a scene object. Override the hooks that you need; there is no need to call the base.
/// A constructor only sets fields: Object() is not there until it has returned.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable, and not about to be destroyed.
    bool IsActiveAndEnabled() const { return running && !doomed; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

protected:
    /// Once, when the object is first active and its template is built whole.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Everything destroyed with it can still be reached.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    // A component that does not override one of these is taken off that list by its first call.
    virtual void OnPhysicsStep() { usesPhysicsStep = false; }
    virtual void OnFrame() { usesFrame = false; }
    virtual void OnLateFrame() { usesLateFrame = false; }

    void CreateIfDue();
    void RefreshRunning();

    SceneObject* object = nullptr;
    std::uint64_t serial = 0; ///< Its place in the order of creation.
    bool enabled = true;
    bool built = false;
    bool created = false;
    bool running = false;
    bool doomed = false;
    bool awaitsStart = true;
    bool usesPhysicsStep = true;
    bool usesFrame = true;
    bool usesLateFrame = true;
};

} // namespace Velmora
