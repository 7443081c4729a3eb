#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/Task.h"

namespace Velmora {
class Component;
}

namespace Velmora::Animation {

class BaseAction;

/// Runs actions side by side on unscaled time, a step at the end of each frame. It is also the game's timer:
///     timer = TimerAction(2).GetQuery();
///     timer.Start(*this, [this] { ... });
/// A query is a handle: copies are the same query, and a run goes on when the last of them is gone.
class AnimationQuery {
public:
    struct ProgressEvent {
        float Time = 0; ///< The mean progress, 0..1, at which it fires.
        std::function<void()> Event;
        bool Achieved = false;
    };

    /// Shared with the caller, who sees which of them were achieved.
    using ProgressEvents = std::shared_ptr<std::vector<ProgressEvent>>;

    explicit AnimationQuery(ProgressEvents progressEvents);
    AnimationQuery() : AnimationQuery(nullptr) {}

    /// Only actions added before Start take part in the run.
    void AddToQuery(std::shared_ptr<BaseAction> animation);
    template <std::derived_from<BaseAction> Action>
    void AddToQuery(Action animation) {
        AddToQuery(std::make_shared<Action>(std::move(animation)));
    }

    /// Takes the first step at once. The run ends, with no callback, when the holder's object is deactivated or goes.
    void Start(const Component& holder, std::function<void()> onCompleted = {});
    /// Leaves every action where it is and calls nothing.
    void Stop();
    /// Jumps a running query to its end and calls its callback.
    void StopWithInstantFinish();
    bool IsRunning() const;

private:
    struct State;

    static Task<> LoopQuery(std::shared_ptr<State> state, Ref<const Component> holder,
                            std::function<void()> onCompleted);

    std::shared_ptr<State> state;
};

} // namespace Velmora::Animation

namespace Velmora {
using Animation::AnimationQuery;
} // namespace Velmora
