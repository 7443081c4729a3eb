/*
 * Checks how coroutines wait, depend on an owner and pass failures on. Shared counters rise when a
 * coroutine gets past its wait, and their use counts show whether its frame still exists. Frames
 * run by the fixture move the waits along.
 */
#include "Platform/Core/Task.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora {
namespace {

using TaskTest = Testing::RuntimeFixture;
using Counter = std::shared_ptr<int>;

// The counter is passed by value, so the suspended coroutine holds a share of it.
Task<int> CountAfter(Wait wait, Counter counter) {
    co_await wait;
    co_return ++*counter;
}

Task<> CountAfter(Task<int> inner, Counter counter) {
    co_await inner;
    ++*counter;
}

Task<int> FailSoon() {
    co_await Wait::NextFrame();
    throw std::runtime_error("no luck");
}

TEST_F(TaskTest, ACoroutineOutlivesItsStarterButAnOwnedWaitGoesWithItsOwner) {
    struct Starter : Component {
        void OnStart() override {
            // Has no owner, so it finishes although its task is dropped and its starter destroyed.
            CountAfter(Wait::RealSeconds(1), free);
            // The inner wait is owned, so neither the inner coroutine nor the outer one gets to
            // count.
            CountAfter(CountAfter(Wait::RealSeconds(1, this), owned), owned);
            // The inner coroutine is free and does count, which makes two; the outer one's wait
            // for it belongs to the starter and is dropped.
            CountAfter(CountAfter(Wait::RealSeconds(1), free).For(this), owned);
            Object().Destroy();
        }
        Counter free = std::make_shared<int>();
        Counter owned = std::make_shared<int>();
    };
    const Starter& starter = Spawn<Starter>();
    // Copied now, because the component is gone after the run below.
    const Counter free = starter.free;
    const Counter owned = starter.owned;

    RunFor(1.1F);
    EXPECT_EQ(*free, 2);
    EXPECT_EQ(*owned, 0);
    EXPECT_EQ(owned.use_count(), 1) << "the dropped coroutines are freed";
}

TEST_F(TaskTest, AWaitWhoseOwnerHasAlreadyGoneIsDropped) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    owner->Destroy();
    RunFrames(1);

    const Counter counter = std::make_shared<int>();
    CountAfter(Wait::NextFrame(owner), counter);
    RunFrames(2);
    EXPECT_EQ(*counter, 0);
}

TEST_F(TaskTest, AnEmptyTaskHoldsNobodyUp) {
    const Task waiter = []() -> Task<> { co_await Task<>(); }();
    EXPECT_NO_THROW(waiter.Result());
}

TEST_F(TaskTest, OnlyRealWaitsPassAtTimeScaleZero) {
    const Counter counter = std::make_shared<int>();
    Time::SetScale(0);
    const Task real = CountAfter(Wait::RealMilliseconds(500), counter);
    const Task scaled = CountAfter(Wait::Seconds(0.5F), counter);
    RunFor(0.45F);
    EXPECT_TRUE(real.IsRunning());
    RunFor(0.1F);
    EXPECT_TRUE(real.IsDone() && scaled.IsRunning());
    Time::SetScale(2);
    // At double speed this is 0.6 s of scaled time, enough for the wait of 0.5 s. The real wait
    // has counted first, hence the result of 2.
    RunFor(0.3F);
    EXPECT_EQ(scaled.Result(), 2);
}

TEST_F(TaskTest, AFailureTravelsToTheLastAwaiterAndIsLoggedOnce) {
    const Counter counter = std::make_shared<int>();
    // Nobody awaits the outer task, so the failure ends there and is logged.
    CountAfter(FailSoon(), counter);
    RunFrames(2);
    EXPECT_EQ(*counter, 0);
    EXPECT_THAT(log.errors, testing::ElementsAre("no luck"));
}

} // namespace
} // namespace Velmora
