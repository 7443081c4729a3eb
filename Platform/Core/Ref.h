#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Velmora {

/// Base of whatever can be watched by a Ref or own a wait. A copy is a new identity.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { Expire(); }

protected:
    /// From now on every Ref to this reads as empty.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const char* user);

/// A pointer that reads as empty once its target is destroyed. Following an empty one throws.
/// T may be incomplete wherever the Ref is only stored or read, and may be an interface of a tracked class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target) {
        if (target)
            alive = dynamic_cast<const Tracked&>(*target).alive;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

    T* Get() const { return target && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Get())
            ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *target;
    }

    /// True when it had a target and that target is gone.
    bool IsStale() const { return alive && !*alive; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

/// Whom a wait or a callback belongs to: it is dropped once its owner is stale. Empty means nobody.
using Owner = Ref<const Tracked>;

} // namespace Velmora
