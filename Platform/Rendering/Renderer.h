#pragma once

#include "Platform/Rendering/ListedComponent.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/PoseSource.h"

namespace Velmora {

/// Shows a mesh at its object's place, to every camera whose mask holds the object's layer.
class Renderer : public ListedComponent<Renderer> {
public:
    Renderer() = default;
    Renderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), materials{std::move(material)} {}

    MeshPtr mesh;
    /// One for each submesh. They are shared with whoever else holds them.
    std::vector<MaterialPtr> materials;
    /// Whether the lights throw its outline on the ground, at the qualities that allow it.
    bool castsShadow = false;

    /// The first material, if there is one.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialPtr material);
    /// The first material, swapped for a copy of its own the first time, so that changes show on this renderer alone.
    MaterialPtr OwnMaterial();

    /// In the object's own space.
    virtual BoundingSphere Enclosure() const { return mesh->Enclosure(); }
    /// Empty for a mesh that is drawn as it was modelled.
    virtual std::span<const Matrix4> SkinMatrices() const { return {}; }

private:
    friend class View;

    MaterialPtr ownCopy;
    /// The quality at which a camera last considered it.
    int seenAtQuality = -1;
};

class MeshRenderer final : public Renderer {
public:
    using Renderer::Renderer;
};

class SkinnedMeshRenderer final : public Renderer {
public:
    using Renderer::Renderer;

    Ref<PoseSource> pose;

    BoundingSphere Enclosure() const override;
    std::span<const Matrix4> SkinMatrices() const override;
};

} // namespace Velmora
