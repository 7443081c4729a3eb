#include "Platform/Scene/Runtime.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/World.h"

namespace Velmora {

Runtime::Runtime(std::uint64_t seed) {
    Random::Seed(seed);
    Time::Reset();
    Screen::Resize(1280, 720);
    quitRequested = false;
}

Runtime::~Runtime() {
    World& world = World::Instance();
    do {
        Scheduler::DropAll();
        world.DestroyRoots(/*lastingToo=*/true);
    } while (!world.roots.empty());
    Scheduler::DropAll();

    // Resources may hold something of a system's, such as a texture on the graphics card, so they go first.
    ResetHook::RunAll();
    while (!systems.empty())
        systems.pop_back();
}

void Runtime::RunFrame(float realSeconds) {
    World& world = World::Instance();
    Time::BeginFrame(realSeconds);

    RunPhase(&System::PollDevices);
    RunPhase(&System::DispatchInput);
    while (Time::TakePhysicsStep()) {
        world.RunPhysicsStep();
        RunPhase(&System::Simulate);
    }

    world.RunStarts();
    world.RunFrame();
    Scheduler::ResumeDue();
    RunPhase(&System::Animate);

    // What this frame has made starts now, so that it is never drawn before it has set itself up.
    world.RunStarts();
    world.RunLateFrame();
    world.RunStarts();
    RunPhase(&System::Arrange);
    if (drawing)
        RunPhase(&System::Draw);

    Scheduler::ResumeAtEndOfFrame();
    RunPhase(&System::EndFrame);
    world.FlushDestroyed();
    Scenes::ApplyPendingChanges();
}

void Runtime::RunPhase(void (System::*phase)()) {
    for (const std::unique_ptr<System>& system : systems)
        Guarded([&] { (*system.*phase)(); });
}

} // namespace Velmora
