#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Platform/Core/Ref.h"

namespace Velmora {

template <class T>
class Task;

namespace Detail {

/// What a coroutine shares with its Task handles. It outlives the coroutine's frame.
class TaskState {
public:
    enum class Status { Running, Finished, Dropped };

    /// Logs a failure that nobody has looked at.
    ~TaskState();

    void AddWaiter(std::coroutine_handle<> waiter, Owner owner);
    /// Resumes the waiters of a finished coroutine, and drops those of a dropped one.
    void ReleaseWaiters();
    void RethrowFailure();

    Status status = Status::Running;
    std::exception_ptr failure;

private:
    bool observed = false;
    std::vector<std::pair<std::coroutine_handle<>, Owner>> waiters;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct PromiseBase {
    /// Frees the frame, whose promise then releases the waiters.
    std::suspend_never final_suspend() noexcept {
        state->status = TaskState::Status::Finished;
        return {};
    }

    ~PromiseBase() {
        if (state->status == TaskState::Status::Running)
            state->status = TaskState::Status::Dropped;
        state->ReleaseWaiters();
    }

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { state->failure = std::current_exception(); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <class T>
struct Promise : PromiseBase<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    void return_void() {}
};

} // namespace Detail

/// An asynchronous step. It starts at once and belongs to the frame loop, so it runs to its end whether or not the
/// Task is kept; a failure that nobody awaits is logged. When a coroutine is dropped, so are those that await it.
/// Take arguments by value, and write no capturing coroutine lambdas.
template <class T = void>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    /// No step at all; it is not running, and there is nothing to wait for.
    Task() = default;

    bool IsRunning() const { return state && state->status == Status::Running; }
    /// Finished, with a result or with a failure.
    bool IsDone() const { return state && state->status == Status::Finished; }

    /// The result of a task that is done; rethrows its failure.
    T Result() const {
        if (!IsDone())
            throw std::logic_error("The task has not finished.");
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return *state->value;
    }

    /// `co_await task.For(this)` goes on only if the owner still exists when the task ends.
    [[nodiscard]] Task For(Owner waiter) const {
        Task owned = *this;
        owned.owner = std::move(waiter);
        return owned;
    }

    bool await_ready() const { return !state || (IsDone() && !owner.IsStale()); }
    void await_suspend(std::coroutine_handle<> waiter) const { state->AddWaiter(waiter, owner); }
    T await_resume() const {
        if constexpr (std::is_void_v<T>)
            if (!state)
                return;
        return Result();
    }

private:
    friend struct Detail::PromiseBase<T>;
    using Status = Detail::TaskState::Status;

    explicit Task(std::shared_ptr<Detail::TaskResult<T>> shared) : state(std::move(shared)) {}

    std::shared_ptr<Detail::TaskResult<T>> state;
    Owner owner;
};

/// Something to `co_await`. A coroutine that touches an object afterwards names it as the owner, and is dropped in
/// place of being resumed when that owner is gone. No wait ends in the frame that began it, but EndOfFrame.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame(Owner owner = {});
    /// After this frame is drawn; from there, after the next.
    static Wait EndOfFrame(Owner owner = {});
    /// Scaled time.
    static Wait Seconds(float seconds, Owner owner = {});
    /// Unscaled time: it passes at time scale 0.
    static Wait RealSeconds(float seconds, Owner owner = {});
    static Wait RealMilliseconds(int milliseconds, Owner owner = {});

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    friend class Scheduler;
    enum class Kind { ScaledTime, UnscaledTime, EndOfFrame };

    Wait(Kind kind, double until, Owner owner) : kind(kind), until(until), owner(std::move(owner)) {}

    Kind kind;
    double until;
    Owner owner;
};

} // namespace Velmora
