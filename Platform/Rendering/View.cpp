/*
 * Turns what a camera can see into a sorted list of draw items, plus the values its shaders read.
 * Gather fixes the frustum and eye, then the lights and shadow sources, before any renderer is
 * added, because Add culls against the former and makes a flattened copy for each of the latter
 * that reaches the view. Skinned vertices go into pooled buffers that items name by index. Items
 * point at renderers' meshes, at materials and into shadowMaterials, so they are good at most
 * until the next Gather.
 */
#include "Platform/Rendering/View.h"

#include <utility>

#include "Platform/Core/FixedVector.h"
#include "Platform/Core/Time.h"
#include "Platform/Rendering/Atmosphere.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {
namespace {

constexpr float LentLightIntensity = 0.62F;
constexpr Vector3 TowardLentLight{-0.4F, 0.55F, -0.73F};
/// A lower light would stretch shadows without end.
constexpr float LowestLightSine = 0.25F;
constexpr float FaintestShadow = 0.03F;
/// Each spot is one of several that light the same ground.
constexpr float SpotShadowShare = 0.5F;

struct SpotNames {
    std::string_view position, direction, color;
};

constexpr std::array<SpotNames, View::MaxSpots> spotNames{{
    {"_SpotPosition0", "_SpotDirection0", "_SpotColor0"},
    {"_SpotPosition1", "_SpotDirection1", "_SpotColor1"},
    {"_SpotPosition2", "_SpotDirection2", "_SpotColor2"},
    {"_SpotPosition3", "_SpotDirection3", "_SpotColor3"},
}};

const Atmosphere* AtmosphereSeenBy(const Camera& camera) {
    for (const Atmosphere* atmosphere : Atmosphere::AllEnabled())
        if (camera.Sees(atmosphere->Object().layer))
            return atmosphere;
    return nullptr;
}

// A point is inside when its clip x, y and z lie between -w and w. For the left side, x >= -w
// means that row 3 plus row 0, times the point, is at least 0. Dividing by the normal's length
// turns that product into a distance, which IsInSight can compare with a radius.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    std::array planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                      rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vector4& plane : planes)
        plane /= Length(Vector3(plane));
    return planes;
}

BoundingSphere WorldBounds(const Renderer& renderer) {
    const BoundingSphere local = renderer.Enclosure();
    const Vector3 scale = renderer.Object().Scale();
    // A sphere cannot stretch unevenly, so the largest scale counts: radius 2 under scale (1, 3,
    // 2) becomes 6.
    return {renderer.Object().TransformPoint(local.centre), local.radius * std::max({scale.x, scale.y, scale.z})};
}

/// Presses everything onto the ground along the rays that reach `point` from the light.
Matrix4 Flattening(const Light& light, Vector3 point) {
    const SceneObject& lamp = light.Object();
    const Vector3 ray = light.type == LightType::Spot ? Normalized(point - lamp.Position()) : lamp.Forward();
    Matrix4 flattening;
    // Column 1 is what a vertex's height multiplies. With the ray (0.6, -0.8, 0) it holds 0.6 /
    // 0.8 = 0.75 in x, so a vertex at height 2 slides 1.5 along x and lands at height 0.
    flattening[1] = Vector4(Flat(ray) / std::max(-ray.y, LowestLightSine), 0);
    return flattening;
}

// Null means there is nothing to draw. A renderer may hold more materials than its mesh has
// submeshes, but `submesh` must be a valid index into the materials.
const Material* VisibleMaterial(const Renderer& renderer, std::size_t submesh) {
    const auto& submeshes = renderer.mesh->Data().submeshes;
    const Material* material = renderer.materials[submesh].get();
    const bool hasTriangles = submesh < submeshes.size() && !submeshes[submesh].empty();
    return material && hasTriangles && material->MainColor().a > 0 ? material : nullptr;
}

} // namespace

void View::Gather(const Camera& camera) {
    items.clear();
    // Only the count goes back to 0; the vertex buffers stay allocated for Pose to fill again.
    poseCount = 0;
    viewProjection = camera.ViewProjection();
    frustum = FrustumPlanes(viewProjection);
    eye = camera.Object().Position();
    values.SetVector("_Eye", eye);
    values.SetFloat("_Time", Time::Now());

    const Atmosphere* atmosphere = AtmosphereSeenBy(camera);
    GatherAir(atmosphere);
    GatherLights(camera);
    ChooseShadowSources(atmosphere != nullptr);

    for (Renderer* renderer : Renderer::AllEnabled())
        if (renderer->mesh && camera.Sees(renderer->Object().layer))
            Add(*renderer);

    background = camera.clearMode == ClearMode::Nothing ? std::nullopt : std::optional(camera.backgroundColor);
    if (atmosphere && atmosphere->sky && camera.clearMode == ClearMode::Skybox) {
        // The fog colour replaces the camera's own background, so distant things fade into the
        // same colour that lies behind the sky.
        background = atmosphere->fogColor;
        items.push_back({.mesh = &skyMesh, .material = atmosphere->sky.get()});
    }

    // Being stable, the sort leaves items of equal queue and order as they were gathered, so they
    // do not swap places from frame to frame.
    std::ranges::stable_sort(items, {},
                             [](const DrawItem& item) { return std::pair(item.material->renderQueue, item.order); });
}

void View::GatherAir(const Atmosphere* atmosphere) {
    const Atmosphere indoors;
    const Atmosphere& air = atmosphere ? *atmosphere : indoors;
    values.SetColor("_Ambient", air.ambientLight);
    values.SetColor("_FogColor", air.fogColor);
    // The second number is one over the fog's depth: from 20 to 120 it is 0.01. A depth below 1
    // counts as 1, which avoids dividing by zero.
    values.SetVector("_FogRange", Vector4(air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 1.0F), 0, 0));
}

void View::GatherLights(const Camera& camera) {
    const Light* sun = nullptr;
    std::size_t spots = 0;
    shadowSources.clear();
    for (const Light* light : Light::AllEnabled()) {
        const SceneObject& lamp = light->Object();
        if (!camera.Sees(lamp.layer))
            continue;
        // Brightness above 1 does not deepen a shadow: strength 0.8 gives 0.8 at intensity 2 but
        // 0.4 at intensity 0.5, and a spot then halves that to 0.2.
        const float shadow = light->shadowStrength * std::min(light->intensity, 1.0F);
        // The first directional light seen is the sun. Later ones fail both tests and are ignored,
        // as are spots beyond MaxSpots.
        if (light->type == LightType::Directional && !sun) {
            sun = light;
            shadowSources.push_back({light, shadow});
        } else if (light->type == LightType::Spot && light->intensity > 0 && spots < MaxSpots) {
            const SpotNames& names = spotNames[spots++];
            // spotAngle spans the whole cone, so a 60 degree spot has its edge 30 degrees from the
            // axis, a cosine of about 0.87.
            const float edgeCosine = std::cos(light->spotAngle / 2 * DegreesToRadians);
            values.SetVector(names.position, Vector4(lamp.Position(), 1 / light->range));
            values.SetVector(names.direction, Vector4(lamp.Forward(), edgeCosine));
            values.SetColor(names.color, light->color.Scaled(light->intensity));
            shadowSources.push_back({light, shadow * SpotShadowShare});
        }
    }
    values.SetFloat("_SpotCount", static_cast<float>(spots));
    // With no sun, the lent direction turns with the camera, so the light keeps falling from the
    // same side of the picture.
    values.SetVector("_TowardSun", sun ? -sun->Object().Forward() : camera.Object().Rotation() * TowardLentLight);
    values.SetColor("_SunColor", sun ? sun->color.Scaled(sun->intensity) : Colors::White.Scaled(LentLightIntensity));
}

void View::ChooseShadowSources(bool hasGround) {
    // Weak sources go first, then the strongest are kept up to the quality's limit. At level 3,
    // which allows two, strengths 0.5, 0.02, 0.3 and 0.4 leave 0.5 and 0.4.
    std::erase_if(shadowSources, [](const ShadowSource& source) { return source.strength < FaintestShadow; });
    SortBy(shadowSources, [](const ShadowSource& source) { return -source.strength; });
    shadowSources.resize(hasGround ? std::min<std::size_t>(shadowSources.size(), Quality::Current().shadowLights) : 0);

    // Growing the list may move its materials, so this has to happen before AddShadows stores
    // pointers to them. It never shrinks.
    while (shadowMaterials.size() < shadowSources.size()) {
        Material& shadow = shadowMaterials.emplace_back("GroundShadow", BlendMode::Transparent);
        shadow.renderQueue = RenderQueue::Shadows;
    }
    for (std::size_t i = 0; i < shadowSources.size(); ++i)
        shadowMaterials[i].SetFloat("_Strength", shadowSources[i].strength);
}

void View::Add(Renderer& renderer) {
    const BoundingSphere bounds = WorldBounds(renderer);
    // Drawn once even when out of sight, so that its art and shaders are made while loading rather than during play.
    const bool isNew = std::exchange(renderer.seenAtQuality, Quality::Level()) != Quality::Level();
    // Shared by the figure and all its shadows, so that a skinned mesh is posed at most once for a
    // view.
    int pose = -1;
    if (isNew || IsInSight(bounds)) {
        pose = Pose(renderer);
        const float distance = Distance(bounds.centre, eye);
        // Opaque submeshes sort nearest first, so that hidden pixels can be rejected by depth;
        // blended ones sort farthest first, so that each mixes with what lies behind it.
        for (int submesh = 0; submesh < std::ssize(renderer.materials); ++submesh)
            if (const Material* material = VisibleMaterial(renderer, submesh))
                items.push_back({&renderer.mesh, submesh, material, renderer.Object().LocalToWorld(), pose, 0,
                                 material->blend == BlendMode::Opaque ? distance : -distance});
    }
    if (renderer.castsShadow)
        AddShadows(renderer, bounds, pose);
}

void View::AddShadows(const Renderer& renderer, const BoundingSphere& bounds, int& pose) {
    for (int source = 0; source < std::ssize(shadowSources); ++source) {
        const Matrix4 flattening = Flattening(*shadowSources[source].light, bounds.centre);
        // The shadow is tested apart from its figure, since it can reach into sight while the
        // figure itself stays outside.
        if (!IsInSight({flattening * Vector4(bounds.centre, 1), bounds.radius}))
            continue;
        // Still -1 when the figure was culled, so the pose is made here, and later sources reuse
        // it through the reference.
        if (pose < 0)
            pose = Pose(renderer);
        // Flattening comes after the object's own matrix because it works on world heights. The
        // items of one source share the number source + 1 across all renderers, so overlapping
        // shadows of one light do not darken twice; 0 would mean no sharing.
        const Matrix4 model = flattening * renderer.Object().LocalToWorld();
        for (int submesh = 0; submesh < std::ssize(renderer.materials); ++submesh)
            if (VisibleMaterial(renderer, submesh))
                items.push_back({&renderer.mesh, submesh, &shadowMaterials[source], model, pose, source + 1,
                                 static_cast<float>(source)});
    }
}

int View::Pose(const Renderer& renderer) {
    const std::span<const Matrix4> bones = renderer.SkinMatrices();
    if (bones.empty())
        return -1;
    // A new buffer is needed only when this view has already used all those left from earlier
    // ones.
    if (poses.size() == poseCount)
        poses.emplace_back();
    Skin(renderer.mesh->Data(), bones, poses[poseCount]);
    return static_cast<int>(poseCount++);
}

bool View::IsInSight(const BoundingSphere& bounds) const {
    // A sphere is out only when it lies wholly behind some plane. One near a corner may pass
    // though unseen, which costs a draw but loses nothing.
    return std::ranges::all_of(
        frustum, [&](Vector4 plane) { return Dot(Vector3(plane), bounds.centre) + plane.w >= -bounds.radius; });
}

} // namespace Velmora
