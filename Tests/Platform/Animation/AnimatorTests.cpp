/*
 * Drives an animator through a small graph built by hand and checks its states, blends, events and
 * attachments. The states hold the bone at different places, so its position tells how far a fade
 * has got. Events reach a list through the fixture's listener, and the tests compare that list in
 * order.
 */
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Rest = AnimatorHash("Rest");
constexpr int Kick = AnimatorHash("Kick");
constexpr int Punch = AnimatorHash("Punch");
constexpr int Fall = AnimatorHash("Fall");

/// One bone. Each trigger holds it at its own x for a second, after a fade of 0.2 s; the second layer lifts it to y
/// = 1.
std::shared_ptr<AnimatorGraph> SmallGraph() {
    auto graph = std::make_shared<AnimatorGraph>(AnimatorGraph{.skeleton = {{{}}}});
    const auto heldAt = [&](Vector3 position) {
        return std::make_shared<AnimationClip>(graph->skeleton, 1,
                                               [=](float) { return Pose{{BonePose{.position = position}}}; });
    };
    AnimatorGraph::Layer base{.states = {{Rest}}};
    for (const std::string name : {"Kick", "Punch", "Fall"}) {
        // The index this state is about to get: Rest is 0, so Kick is 1, Punch 2 and Fall 3. The
        // same number is its x.
        const int state = static_cast<int>(base.states.size());
        const auto clip = heldAt({state, 0, 0});
        // Fall stays without an event, so that the tests can set it against states that have one.
        if (name != "Fall")
            clip->events = {{0.3F, name}};
        graph->parameters.push_back({AnimatorHash(name), AnimatorGraph::ParameterKind::Trigger});
        base.states.push_back({AnimatorHash(name), clip});
        // Triggers have no entry for Rest, so a state's parameter lies one below its own index.
        base.transitions.push_back(
            {.to = state, .duration = 0.2F, .parameter = state - 1, .name = AnimatorHash(name + "Transition")});
        // The way back to Rest, at index 0, with no trigger named.
        base.transitions.push_back({state, 0, 0.2F});
    }
    graph->layers = {base, {.states = {{.clip = heldAt(Axis::Up)}}, .weight = 0}};
    return graph;
}

class AnAnimator : public RuntimeFixture {
protected:
    AnAnimator() {
        animator.onEvent.Add([this](std::string_view name) { events.emplace_back(name); });
    }

    // Members are set up in this order, so the system is there before the animator is spawned.
    AnimationSystem& system = runtime.Install<AnimationSystem>();
    Animator& animator = Spawn<Animator>(SmallGraph());
    std::vector<std::string> events;
};

TEST_F(AnAnimator, FadesIntoATriggeredStateFiresItsEventAndReturns) {
    animator.SetTrigger(Kick);
    RunFor(0.1F);
    EXPECT_EQ(animator.CurrentStateHash(0), Kick);
    EXPECT_EQ(animator.CurrentTransitionHash(0), AnimatorHash("KickTransition"));
    // Half of the 0.2 s fade has passed, so the bone is half way from 0 to 1.
    EXPECT_NEAR(animator.BonePosition(0).x, 0.5F, 0.01F);

    RunFor(0.15F);
    EXPECT_EQ(animator.CurrentTransitionHash(0), 0);
    // At 0.25 s the fade is over, but the event at 0.3 s is still to come.
    EXPECT_THAT(events, IsEmpty());

    RunFor(1);
    EXPECT_THAT(events, ElementsAre("Kick"));
    EXPECT_EQ(animator.CurrentStateHash(0), Rest);
    EXPECT_EQ(animator.BonePosition(0).x, 0);
}

TEST_F(AnAnimator, OwesTheEventOfAStateCutShortUnlessAnotherWithEventsTakesOver) {
    animator.SetTrigger(Kick);
    // Fall cuts the kick short and has no events of its own, so the kick's event is still
    // delivered.
    animator.SetTrigger(Fall);
    RunFor(0.35F);
    EXPECT_EQ(animator.CurrentStateHash(0), Fall);
    EXPECT_THAT(events, ElementsAre("Kick"));

    animator.SetTrigger(Kick);
    RunFor(0.2F);
    // The second kick is cut off at 0.2 s, before its event. Punch brings its own, so the kick's
    // is dropped.
    animator.SetTrigger(Punch);
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("Kick", "Punch"));
}

TEST_F(AnAnimator, StandsStillAtTimeScaleZeroAndWhileDisabled) {
    animator.SetTrigger(Kick);
    Time::SetScale(0);
    RunFor(1);
    animator.SetEnabled(false);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_THAT(events, IsEmpty());

    animator.SetEnabled(true);
    // Reaches the event at 0.3 s counted from the trigger, as neither of the two seconds above
    // moved the animation on.
    RunFor(0.35F);
    EXPECT_THAT(events, ElementsAre("Kick"));
}

TEST_F(AnAnimator, MovesItsAttachmentsAndSkinByALayersWeight) {
    SceneObject& child = animator.Object().AddChild("Child");
    animator.Attach(0, child);
    RunFor(0.1F);
    EXPECT_EQ(animator.SkinMatrices()[0][3].y, 0);

    animator.SetLayerWeight(1, 0.5F);
    RunFor(0.5F);
    EXPECT_FLOAT_EQ(child.Position().y, 0.5F);
    EXPECT_FLOAT_EQ(animator.SkinMatrices()[0][3].y, 0.5F);
}

TEST_F(AnAnimator, MayBeSwitchedOffByAnotherOnesEvent) {
    Animator& other = Spawn<Animator>(SmallGraph());
    other.onEvent.Add([this](std::string_view) { events.emplace_back("other"); });
    // Both kicks are due at the same moment, so the other animator is switched off while the
    // events are being handed out, and its own must not follow.
    animator.onEvent.Add([&](std::string_view) { other.Object().SetActive(false); });
    animator.SetTrigger(Kick);
    other.SetTrigger(Kick);
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("Kick"));
}

} // namespace
} // namespace Velmora::Testing
