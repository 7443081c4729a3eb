#pragma once

#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Loaders {

/// A fixed number of copies of a template, at least one, handed out in turn.
/// T is SceneObject for the copies themselves, or the component of each that is wanted.
template <class T>
class Pool {
public:
    Pool(const ObjectTemplate& targetObject, SceneObject* holder, int poolSize) {
        for (int i = 0; i < poolSize; ++i) {
            SceneObject& copy = targetObject.Instantiate(holder);
            if constexpr (std::is_same_v<T, SceneObject>)
                objectList.emplace_back(copy);
            else
                objectList.emplace_back(copy.Get<T>());
        }
    }

    const Ref<T>& Get() {
        const Ref<T>& copy = objectList.at(step);
        step = (step + 1) % objectList.size();
        return copy;
    }

    void Reset() { step = 0; }
    std::span<const Ref<T>> Members() const { return objectList; }

private:
    std::vector<Ref<T>> objectList;
    std::size_t step = 0;
};

} // namespace Velmora::Loaders

namespace Velmora {
using Loaders::Pool;
} // namespace Velmora
