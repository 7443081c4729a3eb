/*
 * Links coroutines that await one another, and turns a Wait into a Scheduler entry. A TaskState
 * gathers waiters while its coroutine runs; the promise's destructor then calls ReleaseWaiters,
 * which resumes or destroys them.
 */
#include "Platform/Core/Task.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Core/Time.h"

namespace Velmora {

namespace Detail {

TaskState::~TaskState() {
    // RethrowFailure sets observed, so a failure already passed to a caller is skipped here.
    if (failure && !observed)
        Guarded([this] { std::rethrow_exception(failure); });
}

// A task that is no longer running gets here if it was dropped or the owner is stale. The waiter
// is still suspending, so its destruction is left to the Scheduler.
void TaskState::AddWaiter(std::coroutine_handle<> waiter, Owner owner) {
    if (status == Status::Running)
        waiters.emplace_back(waiter, std::move(owner));
    else
        Scheduler::DropSoon(waiter);
}

void TaskState::ReleaseWaiters() {
    for (const auto& [waiter, owner] : std::exchange(waiters, {})) {
        if (status == Status::Finished && !owner.IsStale())
            waiter.resume();
        else
            waiter.destroy();
    }
}

void TaskState::RethrowFailure() {
    observed = true;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Detail

Wait Wait::NextFrame(Owner owner) {
    return RealSeconds(0, std::move(owner));
}

Wait Wait::EndOfFrame(Owner owner) {
    // The 0 is never compared, as IsDue answers for this kind before it reads the time.
    return {Kind::EndOfFrame, 0, std::move(owner)};
}

Wait Wait::Seconds(float seconds, Owner owner) {
    return {Kind::ScaledTime, Time::now + seconds, std::move(owner)};
}

Wait Wait::RealSeconds(float seconds, Owner owner) {
    return {Kind::UnscaledTime, Time::unscaledNow + seconds, std::move(owner)};
}

Wait Wait::RealMilliseconds(int milliseconds, Owner owner) {
    return RealSeconds(static_cast<float>(milliseconds) / 1000, std::move(owner));
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    Scheduler::Add(*this, waiter);
}

} // namespace Velmora
