#pragma once

#include <map>

#include "Platform/Core/Resources.h"

namespace Velmora::Loaders {

/// Remembers what each path loaded as, even when that was nothing.
template <class T>
class ResourceLoader {
public:
    std::shared_ptr<T> Get(const std::string& resourceName) {
        const auto [entry, isNew] = resources.try_emplace(resourceName);
        if (isNew)
            entry->second = Resources::Load<T>(resourceName);
        return entry->second;
    }

private:
    std::map<std::string, std::shared_ptr<T>> resources;
};

} // namespace Velmora::Loaders

namespace Velmora {
using Loaders::ResourceLoader;
} // namespace Velmora
