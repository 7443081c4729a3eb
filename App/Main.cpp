/*
 * Sets up the game and runs frames until a quit request or a signal. Assets are checked before the
 * runtime exists, and the platform and content are in place before the first scene loads. An
 * exception on the way is printed and becomes a failure exit code.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <utility>

#include "Content/AssetCheck.h"
#include "Content/Content.h"
#include "Platform/Backends/Sdl/DesktopPlatform.h"
#include "Platform/Scene/Runtime.h"
#include "Platform/Scene/Scenes.h"

using namespace Velmora;

namespace {

constexpr int FirstScene = 0;

// A signal handler may portably do little more than write to this type, so it sets a flag that the
// loop reads between frames.
volatile std::sig_atomic_t isToldToStop = 0;

/// These signals end the game as closing its window does, even before there is a window: the choices are saved.
void StopOnSignals() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, [](int) { isToldToStop = 1; });
}

void RunUntilQuit(Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastFrame = Clock::now();
    while (!Runtime::IsQuitRequested() && !isToldToStop) {
        const Clock::time_point now = Clock::now();
        // The exchange yields the previous time while storing the new one, so no time is lost
        // between frames.
        runtime.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    }
}

} // namespace

int main() {
    StopOnSignals();
    try {
        Content::CheckAssets();
        Runtime runtime(std::random_device{}());
        InstallDesktopPlatform(runtime, "Velmora Football", "velmora");
        Content::RegisterAll();
        Scenes::Load(FirstScene);
        RunUntilQuit(runtime);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
