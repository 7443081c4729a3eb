/*
 * Prepares what the match draws onto the ground: shadows for bodies and feet, and marks of dirt.
 * AddPooled makes each renderer with its pool and its templates. Shadows are drawn in the scene
 * itself, while dirt is drawn by a camera of its own into a texture, which AddDirtRenderer returns
 * for use on the turf.
 */
#include "Content/Grounds/Decals.h"

#include "Code/MatchEngine/Graphics/EventRenderer/DirtRenderer.h"
#include "Code/MatchEngine/Graphics/EventRenderer/FootShadowRenderer.h"
#include "Code/MatchEngine/Graphics/EventRenderer/ShadowRenderer.h"
#include "Code/Utilities/Layers.h"
#include "Content/Grounds/Noise.h"
#include "Content/Grounds/Turf.h"

namespace Velmora::Content {
namespace {

using namespace MatchEngine::Graphics::EventRenderer;

/// Two sides and three officials.
constexpr int FigureCount = 25;
constexpr int MarksKept = 48;
constexpr int DirtPixelsPerMetre = 12;
constexpr float DirtCameraHeight = 20;
/// Unused copies wait here, beyond the reach of any camera.
constexpr Vector3 Wings{0, 0, -5000};
constexpr Color Soil = Color::Hex(0x3F4A1C);

// The mesh and the material are captured once, so all the copies made from a template share them.
ObjectTemplate Decal(std::string name, MeshPtr mesh, MaterialPtr material) {
    return {std::move(name), [=](SceneObject& decal) { decal.Add<MeshRenderer>(mesh, material); }};
}

// `ahead` moves the rectangle along its object's forward axis, which lets a slide mark stretch out
// in front of the point where it is placed.
MeshPtr LyingRectangle(Vector2 size, float ahead = 0) {
    return Model([=](MeshBuilder& mesh) { AddLying(mesh, Axis::Forward * ahead, size); });
}

/// Torn grass, in `streaks` furrows that run from top to bottom.
MaterialPtr Scuff(float opacity, int streaks) {
    const auto paint = [=] {
        return Bitmap::Paint(32, 64, [=](float u, float v) {
            // Fades to nothing before the corners, so that no straight edge of the rectangle
            // shows.
            const float body = 1 - glm::smoothstep(0.2F, 1.0F, Length(Vector2(u, v) * 2.0F - 1.0F));
            // One streak is deepest at the middle. Two are deepest at a quarter and three
            // quarters, with clean grass between them.
            const float furrow = std::abs(std::sin(u * Pi * static_cast<float>(streaks)));
            return Soil.WithAlpha(opacity * body * furrow * (0.9F + Noise({u, v}, 6, 2)));
        });
    };
    return SeeThrough("Unlit", RenderQueue::GroundDecals, std::make_shared<Texture>(paint));
}

template <class T>
T& AddPooled(SceneObject& ground, int poolSize, std::vector<ObjectTemplate> templates) {
    T& renderer = ground.AddChild(std::string(TypeName<T>())).template Add<T>();
    renderer.poolSize = poolSize;
    renderer.holder = renderer.Object().AddChild("Pool", Wings);
    renderer.templates = std::move(templates);
    return renderer;
}

} // namespace

MaterialPtr SoftShadow(float base, float gain) {
    // One step before the Shadows queue.
    MaterialPtr material = SeeThrough("SoftShadow", RenderQueue::Shadows - 1);
    material->SetFloat("_Base", base);
    material->SetFloat("_Gain", gain);
    return material;
}

void AddShadowRenderers(SceneObject& ground) {
    // One shadow per figure. A gain of 0 makes the strength a steady 0.55, whatever "_Power" is.
    AddPooled<ShadowRenderer>(ground, FigureCount,
                              {Decal("Shadow", LyingRectangle({1.5F, 1.4F}), SoftShadow(0.55F, 0))});

    // A foot turns its shadow to lie flat.
    const MeshPtr sole = Model([](MeshBuilder& mesh) {
        // Stands upright from 0.42 below the foot's origin to 0.13 above it.
        AddUpright(mesh, {-0.16F, -0.42F, 0}, {0.16F, -0.42F, 0}, 0.55F);
    });
    // Two feet per figure make 50 copies. With a base of 0 the strength comes from "_Power" alone:
    // 0.05 times 8 gives 0.4.
    AddPooled<FootShadowRenderer>(ground, 2 * FigureCount, {Decal("FootShadow", sole, SoftShadow(0, 8))});
}

TexturePtr AddDirtRenderer(SceneObject& ground) {
    auto& dirt = AddPooled<DirtRenderer>(ground, MarksKept,
                                         {Decal("BallMark", LyingRectangle({0.4F, 0.6F}), Scuff(0.35F, 1)),
                                          Decal("SlideMark", LyingRectangle({0.9F, 3.4F}, 1.2F), Scuff(0.8F, 2))});
    // The mask of the dirt camera below picks out this layer alone, so the two must name the same
    // one.
    dirt.holder->layer = Layers::Decals;

    const Rect area = TurfArea();
    SceneObject& eye = dirt.Object().AddChild("DirtCamera", {area.Center().x, DirtCameraHeight, area.Center().y});
    // Looks straight down from above the middle of the turf.
    eye.SetLocalRotation(Euler(90, 0, 0));
    Camera& camera = eye.Add<Camera>();
    // The camera must not draw by itself as part of the scene; the dirt renderer receives it at
    // the end.
    camera.SetEnabled(false);
    camera.orthographic = true;
    // Half the height of the view. The width follows from the proportions of the target texture,
    // so the texture has to keep the shape of the turf's area or the marks would land in the wrong
    // place.
    camera.orthographicSize = area.Size().y / 2;
    camera.cullingMask = Layers::Mask(Layers::Decals);
    // Every pooled mark is drawn at each render, so the old picture must go or they would darken without end.
    camera.clearMode = ClearMode::SolidColor;
    // Leaves the picture transparent wherever no mark lies.
    camera.backgroundColor = Colors::Clear;
    // The area is cut to whole metres before the multiplication, so a side of 70.5 m gets 840
    // pixels.
    const glm::ivec2 pixels = glm::ivec2(area.Size()) * DirtPixelsPerMetre;
    camera.targetTexture = std::make_shared<RenderTexture>(pixels.x, pixels.y, 0);
    dirt.camera = camera;
    return camera.targetTexture;
}

} // namespace Velmora::Content
