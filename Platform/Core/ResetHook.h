#pragma once

namespace Velmora {

/// Puts a static back to its first value when a runtime ends, so that tests and tools start clean:
///     const ResetHook reset{[] { registry.clear(); }};
class ResetHook {
public:
    explicit ResetHook(void (*action)()) : action(action), next(first) { first = this; }
    ResetHook(const ResetHook&) = delete;

    static void RunAll() {
        for (const ResetHook* hook = first; hook; hook = hook->next)
            hook->action();
    }

private:
    static inline constinit const ResetHook* first = nullptr;

    void (*action)();
    const ResetHook* next;
};

} // namespace Velmora
