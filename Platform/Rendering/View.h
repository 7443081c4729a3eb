#pragma once

#include <optional>

#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Mesh.h"

namespace Velmora {

class Atmosphere;
class Light;
class Renderer;

/// One submesh with its material, placed in the world.
struct DrawItem {
    const MeshPtr* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Matrix4 model;
    /// Which of the view's poses replaces the mesh's vertices, or -1.
    int pose = -1;
    /// Items that share a number above 0 cover each pixel once between them, as the parts of one shadow must.
    int coverOnce = 0;
    /// Within a render queue, the lowest is drawn first.
    float order = 0;
};

/// What one camera sees, culled and in drawing order. Gathering it again reuses its memory.
class View {
public:
    static constexpr int MaxSpots = 4;

    void Gather(const Camera& camera);

    std::span<const DrawItem> Items() const { return items; }
    /// The vertices of the skinned meshes in sight.
    std::span<const std::vector<Vertex>> Poses() const { return {poses.data(), poseCount}; }
    const Matrix4& ViewProjection() const { return viewProjection; }
    /// What to clear the target to, if anything.
    std::optional<Color> Background() const { return background; }
    /// The camera, light and fog values that Common.glsl declares.
    const ShaderValues& Values() const { return values; }

private:
    struct ShadowSource {
        const Light* light = nullptr;
        float strength = 0;
    };

    void GatherAir(const Atmosphere* atmosphere);
    void GatherLights(const Camera& camera);
    void ChooseShadowSources(bool hasGround);
    void Add(Renderer& renderer);
    void AddShadows(const Renderer& renderer, const BoundingSphere& bounds, int& pose);
    int Pose(const Renderer& renderer);
    bool IsInSight(const BoundingSphere& bounds) const;

    Matrix4 viewProjection;
    std::array<Vector4, 6> frustum;
    Vector3 eye;
    std::optional<Color> background;
    ShaderValues values;
    std::vector<ShadowSource> shadowSources;
    std::vector<Material> shadowMaterials;
    MeshPtr skyMesh = Mesh::Quad();
    std::vector<DrawItem> items;
    std::vector<std::vector<Vertex>> poses;
    std::size_t poseCount = 0;
};

} // namespace Velmora
