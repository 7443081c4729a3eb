#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "Platform/Core/Task.h"

namespace Velmora {

/// Holds the coroutines that wait for the frame loop, and resumes them in the order in which they began to wait.
class Scheduler {
public:
    static void Add(const Wait& wait, std::coroutine_handle<> waiter);
    /// Drops a coroutine that is only now suspending, and so cannot be destroyed yet.
    static void DropSoon(std::coroutine_handle<> waiter);

    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void DropAll();

private:
    struct Sleeper {
        Wait wait;
        std::coroutine_handle<> coroutine;
        std::int64_t since = 0;
    };

    static bool IsDue(const Sleeper& sleeper);
    static void Resume(std::vector<Sleeper>& sleepers);

    static std::vector<Sleeper> timed;
    static std::vector<Sleeper> endOfFrame;
    static std::vector<std::coroutine_handle<>> abandoned;
};

} // namespace Velmora
