/*
 * Lays the pitch as two pieces of scenery on one ground object: a grid of grass coloured at its
 * vertices, and the markings in a decal queue. Broad colour such as wear, mottling and the darker
 * corners comes from GrassColor, while single blades come from a grey tiling texture that is
 * painted once and then shared. Mowing bands and dirt go to the grass material as shader inputs,
 * so they are not part of the vertex colours.
 */
#include "Content/Grounds/Turf.h"

#include "Content/Grounds/Markings.h"
#include "Content/Grounds/Noise.h"
#include "Content/Match/PitchLayout.h"
#include "Platform/Core/Random.h"

namespace Velmora::Content {
namespace {

constexpr int GrainPixels = 512;
constexpr int BladeCount = 90'000;
constexpr glm::ivec2 Cells{38, 28};
constexpr Vector2 MownBands{PitchLayout::Length / 16.0F, PitchLayout::Width / 12.0F};
constexpr Color Trodden = Color::Hex(0x8F9450);
constexpr Color Parched = Color::Hex(0x7FAE3C);

// The fixed seed gives the same picture on every run. Pixels that no blade covers keep -0.5, which
// comes out as 0.37 grey before the tufts are added.
Bitmap PaintGrain() {
    std::vector<float> blades(GrainPixels * GrainPixels, -0.5F);
    RandomGenerator random(1);
    for (int blade = 0; blade < BladeCount; ++blade) {
        const Vector2 root(random.Range(0, GrainPixels), random.Range(0, GrainPixels));
        const Vector2 step(random.Range(-0.6F, 0.6F), 1);
        const float shade = random.Range(-1.0F, 0.8F);
        const int length = random.Range(3, 8);
        for (int along = 0; along < length; ++along) {
            // Blades that lean over an edge come back in at the opposite one, which keeps the tile
            // seamless. Adding GrainPixels first matters because % keeps the sign: x = -4 becomes
            // 508, where a bare % would give a negative index.
            const glm::ivec2 pixel = (glm::ivec2(root + step * static_cast<float>(along)) + GrainPixels) % GrainPixels;
            blades[pixel.y * GrainPixels + pixel.x] = shade + 0.08F * static_cast<float>(along);
        }
    }
    return Bitmap::Paint(GrainPixels, GrainPixels, [&](float u, float v) {
        const glm::ivec2 pixel = Vector2(u, v) * static_cast<float>(GrainPixels);
        const float tufts = 0.1F * Noise({u, v}, 96) + 0.07F * Noise({u, v}, 12, 3);
        return Colors::White.Scaled(0.5F + 0.26F * blades[pixel.y * GrainPixels + pixel.x] + tufts);
    });
}

/// 1 at the middle of an ellipse, fading to 0 at its rim.
float Patch(Vector2 point, Vector2 centre, Vector2 radii) {
    return 1 - glm::smoothstep(0.0F, 1.0F, Length((point - centre) / radii));
}

Color GrassColor(const TurfStyle& style, Vector2 point) {
    const Vector2 centre(PitchLayout::Centre.x, PitchLayout::Centre.z);
    // Folds the far half of the pitch onto the near one, so that a point 2 short of the far goal
    // line counts as x = 2 and one set of patches wears both goalmouths.
    const Vector2 mirrored(std::min(point.x, PitchLayout::Length - point.x), point.y);
    const float trodden = Patch(mirrored, {2, centre.y}, {5, 5}) + 0.4F * Patch(mirrored, {9, centre.y}, {8, 9}) +
                          0.3F * Patch(point, centre, {7, 6});
    const Vector2 field = point / 128.0F;
    const Color mottled = Lerp(style.grass, Parched, 0.1F + 0.16F * Noise(field, 7, 2));
    // The last term darkens the grass away from the middle: at the corner (0, 0) the offset is
    // (-1, -1), its squared length 2, and the shade drops by 0.1.
    const float shade = 1 + 0.04F * Noise(field, 22, 2) - 0.1F * SquaredLength((point - centre) / centre) / 2;
    return Lerp(mottled, Trodden, trodden * style.wear).Scaled(shade);
}

} // namespace

Rect TurfArea() {
    const Vector2 margin(PitchLayout::BoardsBeyondGoalLine, PitchLayout::BoardsBeyondTouchline);
    return {-margin, Vector2(PitchLayout::Length, PitchLayout::Width) + margin};
}

TexturePtr GrassGrain() {
    // Painted on the first call only; later callers share the same texture.
    static const auto grain = std::make_shared<Texture>(PaintGrain, Tiled);
    return grain;
}

void AddTurf(SceneObject& ground, const TurfStyle& style, TexturePtr dirt) {
    const MaterialPtr grass = Solid("Grass", GrassGrain());
    grass->renderQueue = RenderQueue::Ground;
    grass->SetVector("_Mowing", Vector4(MownBands, style.mowing));
    grass->SetTexture("_Dirt", std::move(dirt));

    AddScenery(ground, "Turf", grass, [style](MeshBuilder& mesh) {
        mesh.AddSurface(Cells.x, Cells.y, [&](float u, float v) {
            // v is turned round, so v = 0 lies on the edge with the greatest z and v = 1 on the
            // edge with the least.
            const Vector2 point = TurfArea().min + TurfArea().Size() * Vector2(u, 1 - v);
            return Vertex{{point.x, 0, point.y}, Axis::Up, {u, v}, GrassColor(style, point)};
        });
    });
    AddScenery(ground, "Markings", SeeThrough("Paint", RenderQueue::GroundDecals), ModelMarkings);
}

} // namespace Velmora::Content
