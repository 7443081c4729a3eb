#pragma once

#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Loaders {

/// Instantiates one object set and releases it on request. Unload before loading again: only the newest is remembered.
class SingleAddressableLoader : public Tracked {
public:
    TemplateReference reference;

    /// Ends at once while another load is running.
    Task<> Load();
    void Unload();

    const Ref<SceneObject>& CurrentInstantiated() const { return currentInstantiatedTheme; }
    bool isLoading() const { return operation.IsRunning(); }

private:
    Ref<SceneObject> currentInstantiatedTheme;
    Task<Ref<SceneObject>> operation;
};

} // namespace Velmora::Loaders

namespace Velmora {
using Loaders::SingleAddressableLoader;
} // namespace Velmora
