#pragma once

#include "Platform/Rendering/MeshBuilder.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/SceneObject.h"

// The few words in which the grounds are written.
namespace Velmora::Content {

using Modeller = std::function<void(MeshBuilder&)>;

inline constexpr Sampling Tiled{.wrap = TextureWrap::Repeat, .mipmaps = true};

/// Queues for see-through scenery, which is too large to be sorted by its distance.
struct SceneryQueue {
    static constexpr int Trees = RenderQueue::Transparent - 30;
    static constexpr int Crowd = RenderQueue::Transparent - 20;
    static constexpr int Glass = RenderQueue::Transparent - 10;
};

/// A mesh that is modelled when it is first drawn.
MeshPtr Model(Modeller model);
MeshRenderer& AddScenery(SceneObject& parent, std::string name, MaterialPtr material, Modeller model);

/// An opaque material.
MaterialPtr Solid(std::string shader, TexturePtr texture = {});
/// A blended material that shows from both sides.
MaterialPtr SeeThrough(std::string shader, int renderQueue, TexturePtr texture = {});

/// Assets/Art/Grounds/<name>.svg, tiled.
TexturePtr GroundArt(const std::string& name, int width, int height);
/// One of the equal strips, from the top, into which a texture is divided.
UvRect Strip(int index, int count);

/// An upright rectangle that faces whoever has `left` on their left.
void AddUpright(MeshBuilder& mesh, Vector3 left, Vector3 right, float height, UvRect uv = {});
/// A level rectangle that faces up. Its size runs along x and z.
void AddLying(MeshBuilder& mesh, Vector3 centre, Vector2 size);

} // namespace Velmora::Content
