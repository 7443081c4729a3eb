#pragma once

#include <vector>

#include "Platform/Core/Random.h"

namespace Shared {

class IDroppable {
public:
    virtual ~IDroppable() = default;
    /// The item's weight in a pick.
    virtual int Rate() const = 0;
};

/// A weighted random pick among items that it does not own.
template <class T>
class Dropper {
public:
    explicit Dropper(std::vector<T*> items) : randomizables(std::move(items)) {
        for (const IDroppable* item : randomizables)
            total += item->Rate();
    }

    /// Empty when no item has any weight.
    T* Select() const {
        int roll = Velmora::Random::Range(0, total);
        for (T* item : randomizables) {
            roll -= item->Rate();
            if (roll < 0)
                return item;
        }
        return nullptr;
    }

private:
    std::vector<T*> randomizables;
    int total = 0;
};

} // namespace Shared

namespace Velmora {
using Shared::Dropper, Shared::IDroppable;
} // namespace Velmora
