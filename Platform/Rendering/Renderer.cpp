#include "Platform/Rendering/Renderer.h"

namespace Velmora {

void Renderer::SetMaterial(MaterialPtr material) {
    if (materials.empty())
        materials.emplace_back();
    materials.front() = std::move(material);
}

MaterialPtr Renderer::OwnMaterial() {
    if (const MaterialPtr shared = SharedMaterial(); shared && shared != ownCopy)
        materials.front() = ownCopy = shared->Clone();
    return SharedMaterial();
}

BoundingSphere SkinnedMeshRenderer::Enclosure() const {
    // Room for a pose that reaches far from where the mesh was modelled, as a dive does.
    constexpr float Reach = 2.5F;
    const BoundingSphere modelled = Renderer::Enclosure();
    return {modelled.centre, modelled.radius * Reach};
}

std::span<const Matrix4> SkinnedMeshRenderer::SkinMatrices() const {
    return pose ? pose->SkinMatrices() : std::span<const Matrix4>{};
}

} // namespace Velmora
