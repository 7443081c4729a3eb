#include <malloc.h>

#include <gmock/gmock.h>

#include "Code/Events/EventManager.h"
#include "Code/Input/InputListener.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Platform/Backends/Gles/GlHandle.h"
#include "Platform/Core/Random.h"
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
    void EnableDrawing() {
        EnablePictures(game.stage.runtime, 320, 180);
        heapSlackKiB = 16384; // The graphics driver's own memory swings by half of this.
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

    void FinishOrLeave(int match) {
        game.KickOff();
        match % 2 == 1 ? game.PlayToTheMenu(/*hurried=*/true) : game.LeaveFromThePause();
    }

    void ExpectNoGrowthAfterTheSecond(int matches, const std::function<void(int match)>& playToTheMenu) {
        game.ReachTheMenu();
        std::optional<Census> second;
        for (int match = 1; match <= matches; ++match) {
            game.AskForAMatch();
            playToTheMenu(match);

            const Census now = TakeCensus();
            fmt::print("After match {}: {} KiB, {} GL objects, {} subscriptions, {} input handlers, {} components\n",
                       match, now.heapKiB, now.glObjects, now.subscriptions, now.inputHandlers, now.components);
            if (match == 2)
                second = now;
            if (!second)
                continue;
            EXPECT_LE(now.heapKiB, second->heapKiB + heapSlackKiB);
            EXPECT_LE(now.glObjects, second->glObjects + glObjectSlack);
            EXPECT_LE(now.subscriptions, second->subscriptions);
            EXPECT_LE(now.inputHandlers, second->inputHandlers);
            EXPECT_LE(now.components, second->components);
        }
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    LogCapture log;
    WholeGame game;
    std::size_t heapSlackKiB = 256;
    int glObjectSlack = 0;
};

TEST_F(EnduranceTest, NothingPilesUpWhetherAMatchIsFinishedOrLeft) {
    ExpectNoGrowthAfterTheSecond(10, [this](int match) { FinishOrLeave(match); });
}

// Only the line-up is drawn, which shows the same things in every match.
TEST_F(EnduranceTest, NothingPilesUpOnTheGraphicsCard) {
    EnableDrawing();
    ExpectNoGrowthAfterTheSecond(4, [this](int match) {
        Random::Seed(1); // Some looks are drawn by lot, and each is kept once it has been seen.
        game.stage.RunFor(2);
        ASSERT_TRUE(MatchEngine::MatchEngineLoader::Current()->isLoaded());
        TakePicture();
        FinishOrLeave(match);
    });
}

// The long form: run it with --gtest_also_run_disabled_tests.
TEST_F(EnduranceTest, DISABLED_NothingPilesUpOverTenWholeMatches) {
    constexpr int FramesPerPicture = 200;
    EnableDrawing();
    glObjectSlack = 12; // Some looks and screens are first seen in a later match, and are then kept.
    game.meanwhile = [] {
        if (Time::FrameCount() % FramesPerPicture == 0)
            TakePicture();
    };
    ExpectNoGrowthAfterTheSecond(10, [this](int) {
        game.KickOff();
        game.PlayToTheMenu(/*hurried=*/false);
    });
}

} // namespace
} // namespace Velmora::Testing
