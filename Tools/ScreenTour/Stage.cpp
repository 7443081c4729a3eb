/*
 * Sets up the game without a display, loads the first scene, and offers ways to let time pass in
 * whole frames, for a given time or until a condition holds.
 */
#include "Tools/ScreenTour/Stage.h"

#include "Content/AssetCheck.h"
#include "Content/Content.h"
#include "Platform/Backends/Headless/HeadlessPlatform.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Scenes.h"

namespace Velmora::Tools {

Stage::Stage(std::uint64_t seed) : runtime(seed) {
    Content::CheckAssets();
    InstallHeadlessPlatform(runtime);
    runtime.drawing = false;
    Content::RegisterAll();
    Scenes::Load(0);
}

void Stage::RunFor(float seconds) {
    // Rounded to whole frames, so less than half a frame runs none.
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0; --frames)
        RunFrame();
}

void Stage::Await(std::string_view what, const std::function<bool()>& hasCome, float seconds,
                  const std::function<void()>& meanwhile) {
    const float deadline = Time::UnscaledNow() + seconds;
    // The condition is tested before the deadline, so one already true costs no frame, and one
    // that comes true in the last frame still counts.
    while (!hasCome()) {
        if (Time::UnscaledNow() > deadline)
            throw TourFailure(fmt::format("waited in vain for {}", what));
        if (meanwhile)
            meanwhile();
        RunFrame();
    }
}

} // namespace Velmora::Tools
