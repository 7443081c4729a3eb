#pragma once

#include "Platform/Core/RuntimePlatform.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Scene/Component.h"

namespace Velmora::Graphics {

/// Gives the mesh renderer beside it the material that suits the running platform.
class PlatformDependentMaterialSwitcher : public Component {
public:
    struct MaterialEntry {
        RuntimePlatform platform{};
        MaterialPtr material;
    };

    MaterialPtr defaultMaterial;
    std::vector<MaterialEntry> overrides;

    void UpdateMat();

private:
    void OnCreate() override { UpdateMat(); }
};

} // namespace Velmora::Graphics
