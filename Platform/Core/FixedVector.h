#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>

namespace Velmora {

/// A vector that lives where it is declared, for per-frame work that must not allocate.
template <class T, std::size_t Capacity>
class FixedVector {
public:
    using value_type = T;

    FixedVector() = default;
    template <std::ranges::input_range Range>
    explicit FixedVector(const Range& range) {
        for (const auto& item : range)
            push_back(item);
    }

    void push_back(const T& item) {
        if (count == Capacity)
            throw std::length_error("FixedVector is full");
        items[count++] = item;
    }

    void pop_back() { --count; }
    void clear() { count = 0; }
    /// Keeps at most the first few.
    void Truncate(std::size_t most) { count = std::min(count, most); }
    template <class Test>
    void EraseIf(Test test) {
        count = std::remove_if(begin(), end(), test) - begin();
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* data() { return items.data(); }
    const T* data() const { return items.data(); }
    T* begin() { return data(); }
    T* end() { return data() + count; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count; }
    T& operator[](std::size_t index) { return items[index]; }
    const T& operator[](std::size_t index) const { return items[index]; }
    const T& front() const { return items[0]; }
    const T& back() const { return items[count - 1]; }

private:
    std::array<T, Capacity> items{};
    std::size_t count = 0;
};

/// Sorts a short range by a key, lowest first. Stable, and unlike std::stable_sort it never allocates.
template <class Range, class Key>
void SortBy(Range&& range, Key key) {
    const auto first = std::begin(range);
    for (auto next = first; next != std::end(range); ++next)
        std::rotate(std::ranges::upper_bound(first, next, std::invoke(key, *next), {}, key), next, next + 1);
}

} // namespace Velmora
