/*
 * Picks a material by platform and sets it on the neighbouring mesh renderer, if there is one.
 */
#include "Code/Graphics/PlatformDependentMaterialSwitcher.h"

#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora::Graphics {

void PlatformDependentMaterialSwitcher::UpdateMat() {
    // The first entry for the platform wins, so a later duplicate has no effect.
    const auto entry = std::ranges::find(overrides, RunningPlatform, &MaterialEntry::platform);
    if (MeshRenderer* renderer = Object().Get<MeshRenderer>())
        renderer->SetMaterial(entry != overrides.end() ? entry->material : defaultMaterial);
}

} // namespace Velmora::Graphics
