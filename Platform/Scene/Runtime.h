#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/Ref.h"

namespace Velmora {

/// A service of the platform. The frame loop calls each phase on every system, in the order of installation.
class System : public Tracked {
public:
    /// Fetches device events.
    virtual void PollDevices() {}
    /// Turns them into actions and interface events.
    virtual void DispatchInput() {}
    /// One step of Time::PhysicsStep, after the components' OnPhysicsStep.
    virtual void Simulate() {}
    /// After OnFrame and the due continuations.
    virtual void Animate() {}
    /// After OnLateFrame: layout, and whatever else must be settled before drawing.
    virtual void Arrange() {}
    virtual void Draw() {}
    /// After the end-of-frame waits, before destruction and scene changes.
    virtual void EndFrame() {}
};

/// One run of the game: the frame loop and its systems. There is one at a time, and when it ends every object,
/// coroutine, resource, registration and ResetHook static goes with it.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Makes an Implementation, which Get<Interface> then answers. Systems are destroyed in reverse order.
    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& Install(Args&&... args) {
        auto system = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& result = *system;
        installed<Interface> = &result;
        systems.push_back(std::move(system));
        return result;
    }

    /// Throws when there is none.
    template <class Interface>
    static Interface& Get() {
        return *installed<Interface>;
    }
    template <class Interface>
    static Interface* Find() {
        return installed<Interface>;
    }

    /// Plays one frame that took so many real seconds.
    void RunFrame(float realSeconds);

    /// Asks whoever runs the loop to stop after this frame.
    static void Quit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }

    /// Tools switch this off to skip the Draw phase between pictures.
    bool drawing = true;

private:
    template <class Interface>
    static inline Ref<Interface> installed;
    static inline bool quitRequested = false;

    void RunPhase(void (System::*phase)());

    std::vector<std::unique_ptr<System>> systems;
};

} // namespace Velmora
