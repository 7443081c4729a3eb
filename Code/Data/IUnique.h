#pragma once

namespace Shared {

/// The identity test of a value that is shown in a pool.
template <class T>
class IUnique {
public:
    virtual ~IUnique() = default;
    virtual bool IsSame(const T& other) const = 0;
};

} // namespace Shared

namespace Velmora {
using Shared::IUnique;
} // namespace Velmora
