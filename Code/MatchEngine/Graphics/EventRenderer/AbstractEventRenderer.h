#pragma once

#include "Code/Loaders/Pool.h"
#include "Code/Utilities/SceneObjectSingleton.h"

namespace Velmora::MatchEngine::Graphics::EventRenderer {

/// Keeps a pool of copies of each template, so that marks and shadows cost no allocation during play.
template <class T>
class AbstractEventRenderer : public SceneObjectSingleton<T> {
public:
    /// Copies of each template.
    int poolSize = 1;
    Ref<SceneObject> holder;
    std::vector<ObjectTemplate> templates;

protected:
    std::vector<Pool<SceneObject>> pool;

    void OnStart() override {
        for (const ObjectTemplate& original : templates)
            pool.emplace_back(original, holder, poolSize);
    }
};

} // namespace Velmora::MatchEngine::Graphics::EventRenderer
