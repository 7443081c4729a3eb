/*
 * Holds suspended coroutines in two lists, timed and endOfFrame, until a pass resumes them or
 * finds their owner stale and destroys them. Coroutines in abandoned are only ever destroyed, at
 * the start of ResumeDue.
 */
#include "Platform/Core/Scheduler.h"

#include <utility>

#include "Platform/Core/Time.h"

namespace Velmora {

std::vector<Scheduler::Sleeper> Scheduler::timed;
std::vector<Scheduler::Sleeper> Scheduler::endOfFrame;
std::vector<std::coroutine_handle<>> Scheduler::abandoned;

void Scheduler::Add(const Wait& wait, std::coroutine_handle<> waiter) {
    (wait.kind == Wait::Kind::EndOfFrame ? endOfFrame : timed).push_back({wait, waiter, Time::FrameCount()});
}

void Scheduler::DropSoon(std::coroutine_handle<> waiter) {
    abandoned.push_back(waiter);
}

void Scheduler::ResumeDue() {
    // The list is emptied first, because destroying a coroutine runs destructors that may add to
    // it.
    for (const std::coroutine_handle<> coroutine : std::exchange(abandoned, {}))
        coroutine.destroy();
    Resume(timed);
}

void Scheduler::ResumeAtEndOfFrame() {
    Resume(endOfFrame);
}

void Scheduler::DropAll() {
    // Repeats because destroying one coroutine can queue others.
    while (!timed.empty() || !endOfFrame.empty() || !abandoned.empty()) {
        for (std::vector<Sleeper>* sleepers : {&timed, &endOfFrame})
            for (const Sleeper& sleeper : std::exchange(*sleepers, {}))
                sleeper.coroutine.destroy();
        ResumeDue();
    }
}

bool Scheduler::IsDue(const Sleeper& sleeper) {
    if (sleeper.wait.kind == Wait::Kind::EndOfFrame)
        return true;
    const double now = sleeper.wait.kind == Wait::Kind::ScaledTime ? Time::now : Time::unscaledNow;
    // The frame check matters for waits of zero length: one begun in frame 7 has reached its time
    // already, yet resumes in frame 8 at the earliest.
    return Time::FrameCount() > sleeper.since && now >= sleeper.wait.until;
}

void Scheduler::Resume(std::vector<Sleeper>& sleepers) {
    // A resumed coroutine may append to the list; its new wait belongs to the next pass.
    for (std::size_t i = 0, count = sleepers.size(); i < count; ++i) {
        // Clears the handle before running the coroutine, which may reallocate the list; the empty
        // handle marks the entry for erasing below.
        if (sleepers[i].wait.owner.IsStale())
            std::exchange(sleepers[i].coroutine, {}).destroy();
        else if (IsDue(sleepers[i]))
            std::exchange(sleepers[i].coroutine, {}).resume();
    }
    std::erase_if(sleepers, [](const Sleeper& sleeper) { return !sleeper.coroutine; });
}

} // namespace Velmora
