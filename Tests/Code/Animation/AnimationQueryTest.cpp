/*
 * Checks how animation queries start, end and report, with a Dial as both the holder of the run
 * and the target of its tweens. Started launches an action and counts completions, and RunFor then
 * moves time on. The tests compare that count, and the value left on the dial, after normal,
 * stopped and interrupted runs.
 */
#include "Code/Animation/AnimationActions/TimerAction.h"
#include "Code/Animation/AnimationActions/TweenActions.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora {
namespace {

struct Dial : Component, IDynamicFloat {
    float GetFloat() const override { return value; }
    void SetFloat(float dynamicFloat) override { value = dynamicFloat; }
    float value = 0;
};

struct AnimationQueryTest : Testing::RuntimeFixture {
    // The returned query still controls the run, so a test can stop or finish it later.
    AnimationQuery Started(const BaseAction& action) {
        AnimationQuery query = action.GetQuery();
        query.Start(dial, [this] { ++completions; });
        return query;
    }

    Dial& dial = Spawn<Dial>();
    int completions = 0;
};

TEST_F(AnimationQueryTest, TimersRunOnRealTimeEvenAtTimeScaleZero) {
    Time::SetScale(0);
    // A timer of zero length completes within Start, without a frame passing.
    Started(TimerAction(0));
    EXPECT_EQ(completions, 1);
    Started(TimerAction(1));
    RunFor(0.95F);
    EXPECT_EQ(completions, 1);
    RunFor(0.1F);
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimationQueryTest, ARunEndsSilentlyWhenStoppedOrWhenItsHolderOrTargetGoes) {
    Started(TimerAction(1)).Stop();
    Dial& target = Spawn<Dial>();
    const AnimationQuery orphaned = Started(DynamicFloatAction(target, 0, 1, 1, AnimationCurve::Linear()));
    target.Object().Destroy();
    RunFor(2);
    EXPECT_FALSE(orphaned.IsRunning());

    AnimationQuery interrupted = Started(DynamicFloatAction(dial, 0, 8, 1, AnimationCurve::Linear()));
    // Deactivating the holder's object ends the run for good; activating it again does not resume
    // it.
    dial.Object().SetActive(false);
    // Even a zero timer must not complete when its holder is inactive at the start.
    Started(TimerAction(0));
    dial.Object().SetActive(true);
    RunFor(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(log.errors.empty());

    // An interrupted run can still be finished by hand: it jumps to the end value and completes,
    // but only once.
    interrupted.StopWithInstantFinish();
    interrupted.StopWithInstantFinish();
    EXPECT_EQ(dial.value, 8);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationQueryTest, ARunGoesOnWhileItsHolderIsMerelyDisabled) {
    Started(TimerAction(1));
    dial.SetEnabled(false);
    RunFor(1.1F);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationQueryTest, ProgressEventsFireAtTheMeanProgress) {
    float firedAt = 0;
    const auto events = std::make_shared<std::vector<AnimationQuery::ProgressEvent>>();
    events->push_back({0.5F, [&] { firedAt = Time::UnscaledNow(); }});
    AnimationQuery query(events);
    query.AddToQuery(DynamicFloatAction(dial, 0, 8, 1, {{0, 0}, {1, 3}}));
    query.AddToQuery(TimerAction(2));
    query.Start(dial, [this] { ++completions; });

    RunFor(1.9F);
    // After t seconds the tween stands at t and the timer at t / 2, a mean of 0.75 t. That reaches
    // 0.5 at t = 2/3.
    EXPECT_NEAR(firedAt, 2.0F / 3, 0.02F);
    EXPECT_EQ(dial.value, 8) << "an overshooting curve stops at the end value";
    // The tween ended after one second, but the query completes only with its longest action, at
    // two.
    EXPECT_EQ(completions, 0);
    RunFor(0.2F);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Velmora
