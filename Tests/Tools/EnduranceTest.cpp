#include <malloc.h>

#include <gmock/gmock.h>

#include "Code/Events/EventManager.h"
#include "Code/Input/InputListener.h"
#include "Platform/Backends/Gles/GlHandle.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/TextRasterizer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/WholeGame.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Velmora::Testing {
namespace {

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// All that could pile up from match to match.
struct Census {
    std::size_t heapKiB = HeapBytes() / 1024;
    int glObjects = glHandleCount;
    std::size_t subscriptions = EventManager::SubscriptionCount();
    std::size_t inputHandlers = InputListener::HandlerCount();
    std::size_t components = Scenes::Components().size();
};

class EnduranceTest : public testing::Test {
protected:
    static constexpr int FramesPerPicture = 200;
    /// A few pictures, such as an advert or a marker, may first be seen in a later match, and are then kept.
    static constexpr int GlObjectSlack = 4;

    void DrawNowAndThen() {
        EnablePictures(game.stage.runtime, 320, 180);
        game.meanwhile = [] {
            if (Time::FrameCount() % FramesPerPicture == 0)
                TakePicture();
        };
        heapSlackKiB = 8192; // The graphics driver compiles and keeps code whenever it meets a new state.
    }

    Census TakeCensus() {
        game.stage.RunFor(3);
        if (auto* device = Runtime::Find<RenderDevice>()) {
            // Blanks push out the texts that the rasterizer remembers, which are few but differ by match.
            for (int width = 1; width <= 300; ++width)
                Runtime::Get<TextRasterizer>().Rasterize({.box = {width, 1}});
            device->Capture();
            device->Capture(); // What one frame lets go of, the next one sweeps away.
        }
        return {};
    }

    void FinishOrLeave(int match) { match % 2 == 1 ? game.PlayToTheMenu(/*hurried=*/true) : game.LeaveFromThePause(); }

    void ExpectNoGrowthAfterTheSecond(int matches, const std::function<void(int match)>& playToTheMenu) {
        game.ReachTheMenu();
        std::optional<Census> second;
        for (int match = 1; match <= matches; ++match) {
            game.AskForAMatch();
            game.KickOff();
            playToTheMenu(match);

            const Census now = TakeCensus();
            fmt::print("After match {}: {} KiB, {} GL objects, {} subscriptions, {} input handlers, {} components\n",
                       match, now.heapKiB, now.glObjects, now.subscriptions, now.inputHandlers, now.components);
            if (match == 2)
                second = now;
            if (!second)
                continue;
            EXPECT_LE(now.heapKiB, second->heapKiB + heapSlackKiB);
            EXPECT_LE(now.glObjects, second->glObjects + GlObjectSlack);
            EXPECT_LE(now.subscriptions, second->subscriptions);
            EXPECT_LE(now.inputHandlers, second->inputHandlers);
            EXPECT_LE(now.components, second->components);
        }
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    LogCapture log;
    WholeGame game;
    std::size_t heapSlackKiB = 256;
};

TEST_F(EnduranceTest, NothingPilesUpWhetherAMatchIsFinishedOrLeft) {
    ExpectNoGrowthAfterTheSecond(10, [this](int match) { FinishOrLeave(match); });
}

TEST_F(EnduranceTest, NothingPilesUpOnTheGraphicsCard) {
    DrawNowAndThen();
    ExpectNoGrowthAfterTheSecond(4, [this](int match) { FinishOrLeave(match); });
}

// The long form: run it with --gtest_also_run_disabled_tests.
TEST_F(EnduranceTest, DISABLED_NothingPilesUpOverTenWholeMatches) {
    DrawNowAndThen();
    ExpectNoGrowthAfterTheSecond(10, [this](int) { game.PlayToTheMenu(/*hurried=*/false); });
}

} // namespace
} // namespace Velmora::Testing
