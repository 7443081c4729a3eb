#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Ref.h"

namespace Velmora {

/// A list of callbacks, called in the order added. Changes made while it is being invoked count from the next time.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback) { Add({}, std::move(callback)); }
    /// The callback goes with its owner.
    void Add(Owner owner, Callback callback) {
        std::erase_if(entries, [](const Entry& entry) { return entry.owner.IsStale(); });
        entries.push_back({std::move(owner), std::move(callback)});
    }

    /// Removes every callback of that owner.
    void Remove(const Tracked* owner) {
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner.Get() == owner; });
    }

    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    void Invoke(Args... args) const {
        for (const Entry& entry : std::vector(entries))
            if (!entry.owner.IsStale())
                entry.callback(args...);
    }

private:
    struct Entry {
        Owner owner;
        Callback callback;
    };

    std::vector<Entry> entries;
};

} // namespace Velmora
