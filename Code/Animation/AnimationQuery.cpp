/*
 * Steps a list of actions together and reports their mean progress to one-shot events. Start
 * launches LoopQuery, a coroutine that shares the State and so does not need the AnimationQuery
 * handle to live on. It steps at once and then at the end of each frame until all actions are
 * done, one throws, or the run is cut short. Each run has its own stop flag, and State::run points
 * to that of the newest.
 */
#include "Code/Animation/AnimationQuery.h"

#include "Code/Animation/BaseAction.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora::Animation {

namespace {

enum class StepResult { Going, Done, Failed };

} // namespace

struct AnimationQuery::State {
    StepResult Step(std::size_t actionCount);
    void FireEvents(float meanProgress);

    std::vector<std::shared_ptr<BaseAction>> queryList;
    ProgressEvents progressEvents;
    std::size_t eventsLength = 0;
    std::function<void()> onCompleted;
    /// The "stopped" flag of the newest run; empty while the query is idle.
    std::shared_ptr<bool> run;
};

StepResult AnimationQuery::State::Step(std::size_t actionCount) {
    bool allDone = true;
    float progress = 0;
    try {
        for (std::size_t i = 0; i < actionCount; ++i) {
            // The &= does not short-circuit, so every action advances even after one that is not
            // done yet.
            allDone &= queryList[i]->Update(Time::UnscaledDelta());
            progress += queryList[i]->Progress;
        }
    } catch (const std::exception&) {
        // A throwing action ends the whole run: this step fires no events, and LoopQuery skips the
        // callback.
        return StepResult::Failed;
    }
    // With one action at 1 and another at 0.5 the mean is 0.75, so an event at 0.8 still waits.
    FireEvents(progress / static_cast<float>(actionCount));
    return allDone ? StepResult::Done : StepResult::Going;
}

void AnimationQuery::State::FireEvents(float meanProgress) {
    for (std::size_t i = 0; i < eventsLength; ++i) {
        ProgressEvent& event = progressEvents->at(i);
        if (event.Achieved || meanProgress < event.Time)
            continue;
        // Set before the call, so a callback that starts this query again cannot fire the same
        // event twice.
        event.Achieved = true;
        if (event.Event)
            event.Event();
    }
}

AnimationQuery::AnimationQuery(ProgressEvents progressEvents) : state(std::make_shared<State>()) {
    // The count is fixed here: events that the caller appends to the shared vector later do not
    // fire.
    state->eventsLength = progressEvents ? progressEvents->size() : 0;
    state->progressEvents = std::move(progressEvents);
}

void AnimationQuery::AddToQuery(std::shared_ptr<BaseAction> animation) {
    state->queryList.push_back(std::move(animation));
}

void AnimationQuery::Start(const Component& holder, std::function<void()> onCompleted) {
    state->onCompleted = onCompleted;
    // An empty query completes at once, even if the holder is inactive.
    if (state->queryList.empty()) {
        if (onCompleted)
            onCompleted();
    } else if (holder.IsActiveAndEnabled()) {
        LoopQuery(state, holder, std::move(onCompleted));
    }
}

Task<> AnimationQuery::LoopQuery(std::shared_ptr<State> state, Ref<const Component> holder,
                                 std::function<void()> onCompleted) {
    const std::shared_ptr<bool> stopped = state->run = std::make_shared<bool>(false);
    const std::size_t actionCount = state->queryList.size();
    const SceneObject& object = holder->Object();
    // Comparing the count also catches an object that was switched off and on again between two
    // steps, which a test for being active would miss.
    const std::uint32_t deactivations = object.DeactivationCount();

    StepResult result = state->Step(actionCount);
    while (result == StepResult::Going) {
        co_await Wait::EndOfFrame(holder);
        if (*stopped || object.IsBeingDestroyed() || object.DeactivationCount() != deactivations)
            co_return;
        result = state->Step(actionCount);
    }

    // Cleared before the callback, which then finds the query idle and may start it again.
    if (state->run == stopped)
        state->run.reset();
    if (result == StepResult::Done && !*stopped && onCompleted)
        onCompleted();
}

void AnimationQuery::Stop() {
    if (state->run)
        *state->run = true;
    state->run.reset();
}

void AnimationQuery::StopWithInstantFinish() {
    if (!IsRunning())
        return;
    for (const std::shared_ptr<BaseAction>& action : state->queryList)
        action->Finish();
    // The flag is set before the callback runs, so the waiting loop leaves at its next wake-up and
    // does not call it a second time.
    Stop();
    // A copy, because the callback may well replace this very query.
    if (const std::function<void()> onCompleted = state->onCompleted)
        onCompleted();
}

bool AnimationQuery::IsRunning() const {
    return state->run != nullptr;
}

} // namespace Velmora::Animation
