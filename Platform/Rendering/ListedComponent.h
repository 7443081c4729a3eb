#pragma once

#include <span>
#include <vector>

#include "Platform/Scene/Component.h"

namespace Velmora {

/// A component that is on its kind's list for as long as it is enabled.
template <class T>
class ListedComponent : public Component {
public:
    ~ListedComponent() override { std::erase(listed, self); }

    /// In the order in which they were enabled.
    static std::span<T* const> AllEnabled() { return listed; }

private:
    void OnEnable() final { listed.push_back(self = static_cast<T*>(this)); }
    void OnDisable() final { std::erase(listed, self); }

    static inline std::vector<T*> listed;
    T* self = nullptr;
};

} // namespace Velmora
