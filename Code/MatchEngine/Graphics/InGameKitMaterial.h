/*
 * Adds to the inherited two-colour team kits a referee material, loaded asynchronously on request
 * and given no colours here.
 */
#pragma once

#include "Code/MatchEngine/Graphics/KitMaterial.h"

namespace Velmora::MatchEngine::Graphics {

class InGameKitMaterial : public KitMaterial<InGameKitMaterial> {
public:
    AssetReference<Velmora::Material> RefereeMaterial;

    Task<MaterialPtr> GetRefereeMaterial() const { return RefereeMaterial.LoadAsync(); }
};

} // namespace Velmora::MatchEngine::Graphics
