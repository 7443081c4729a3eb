#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Velmora::MatchEngine::Utilities {

/// The last few items added, newest first. It allocates only when it is made.
template <class T>
class LimitedCollection {
public:
    explicit LimitedCollection(int limit) : limit(limit) { array.reserve(limit); }

    void Add(T member) {
        if (std::ssize(array) == limit)
            array.pop_back();
        array.insert(array.begin(), std::move(member));
    }

    /// Removes the newest item that equals the member.
    void Remove(const T& member) {
        if (const auto found = std::find(array.begin(), array.end(), member); found != array.end())
            array.erase(found);
    }

    void Clear() { array.clear(); }
    bool IsAny() const { return !array.empty(); }
    std::span<const T> Members() const { return array; }

private:
    int limit;
    std::vector<T> array;
};

} // namespace Velmora::MatchEngine::Utilities

namespace Velmora {
using MatchEngine::Utilities::LimitedCollection;
} // namespace Velmora
