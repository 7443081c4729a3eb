#include <chrono>
#include <cstdlib>
#include <random>
#include <utility>

#include "Content/Content.h"
#include "Platform/Backends/Sdl/DesktopPlatform.h"
#include "Platform/Scene/Runtime.h"
#include "Platform/Scene/Scenes.h"

using namespace Velmora;

namespace {

constexpr int FirstScene = 0;

void RunUntilQuit(Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastFrame = Clock::now();
    while (!Runtime::IsQuitRequested()) {
        const Clock::time_point now = Clock::now();
        runtime.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    }
}

} // namespace

int main() {
    try {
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
