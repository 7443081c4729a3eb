/*
 * Surrounds a ground with trees drawn as flat cards, plus a soft shadow lying at each foot. One
 * SVG strip holds a picture of each species side by side, and a card picks its cell by species
 * index. The card mesh and the shadow mesh each call Plant for themselves, and they agree because
 * its random generator starts from a fixed seed. Cards are turned toward a fixed viewpoint and
 * sorted from it once, not per frame, so both facing and overlap are right only for cameras near
 * that point.
 */
#include "Content/Grounds/Woods.h"

#include "Content/Grounds/Decals.h"
#include "Content/Match/PitchLayout.h"
#include "Platform/Core/FixedVector.h"
#include "Platform/Core/Random.h"
#include "Platform/Widgets/SvgRasterizer.h"

namespace Velmora::Content {
namespace {

constexpr int TreePixels = 256;
/// The trees are cards that face this point, about where the cameras stand.
constexpr Vector3 Viewpoint{PitchLayout::Centre.x, 0, -30};

struct Species {
    Color shade;
    Color sunlit;
    /// Half the crown's width and height, as shares of the card.
    Vector2 crown;
};

// A species' place in this array is also its cell in the foliage strip.
constexpr std::array<Species, 4> AllSpecies{{
    {Color::Hex(0x12381C), Color::Hex(0x64A83A), {0.36F, 0.3F}},
    {Color::Hex(0x1A401A), Color::Hex(0x96BA40), {0.32F, 0.32F}},
    {Color::Hex(0x0E3020), Color::Hex(0x44903E), {0.34F, 0.33F}},
    {Color::Hex(0x123420), Color::Hex(0x589C44), {0.15F, 0.37F}},
}};

// The height serves as the card's width too, since the pictures are square.
struct Tree {
    Vector3 foot;
    float height;
    int species;
    float shade;
};

// The square root spreads points evenly over the area. Half the radius encloses a quarter of the
// circle, and a random value of 0.25 gives just that radius; without the root, points would crowd
// the middle.
Vector2 WithinUnitCircle(RandomGenerator& random) {
    const float angle = random.Range(0.0F, 2 * Pi);
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(random.Value());
}

/// Clumps of leaves, each lit from the upper right, as the whole crown is.
std::string DrawTree(const Species& species, RandomGenerator& random) {
    constexpr int Clumps = 44;
    constexpr int LeavesPerClump = 26;
    constexpr float ClumpRadius = 0.085F;
    constexpr Vector2 TowardSun{0.5F, -0.86F};
    // Puts the top of every crown 0.13 below the card's upper edge, however tall the crown is.
    const Vector2 middle(0.5F, 0.13F + species.crown.y);

    std::string svg = R"(<path d="M.465 .99L.485 .5h.03L.535 .99z" fill="#45321f"/>)";
    // A dark ellipse, a little smaller than the crown, goes in before the leaves so that gaps
    // between clumps show shade instead of sky.
    svg += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"/>)", middle.x, middle.y,
                       species.crown.x * 0.85F, species.crown.y * 0.85F, ToHex(species.shade));
    for (int clump = 0; clump < Clumps; ++clump) {
        const Vector2 inCrown = WithinUnitCircle(random);
        for (int leaf = 0; leaf < LeavesPerClump; ++leaf) {
            const Vector2 inClump = WithinUnitCircle(random);
            const Vector2 at = middle + inCrown * species.crown + inClump * ClumpRadius;
            // SVG's y runs downwards, hence the negative y in TowardSun. A leaf in the middle of a
            // central clump gets 0.48; the clump's place in the crown shifts that by up to about
            // 0.28, and the leaf's place in its clump by up to about 0.3.
            const float light = 0.48F + 0.28F * Dot(inCrown, TowardSun) + 0.3F * Dot(inClump, TowardSun);
            svg += fmt::format(R"(<circle cx="{:.3f}" cy="{:.3f}" r="{:.3f}" fill="{}"/>)", at.x, at.y,
                               random.Range(0.012F, 0.028F), ToHex(Lerp(species.shade, species.sunlit, light)));
        }
    }
    return svg;
}

std::string ComposeTrees() {
    RandomGenerator random(2);
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} 1">)", AllSpecies.size());
    for (std::size_t i = 0; i < AllSpecies.size(); ++i)
        svg += fmt::format(R"svg(<g transform="translate({} 0)">{}</g>)svg", i, DrawTree(AllSpecies[i], random));
    return svg + "</svg>";
}

/// From the furthest to the nearest.
std::vector<Tree> Plant(const Perimeter& edge, Rect clearing) {
    constexpr std::array Belts{7.0F, 15.0F, 27.0F, 48.0F};
    constexpr float Density = 0.62F;
    RandomGenerator random(9);
    std::vector<Tree> trees;
    for (const float belt : Belts) {
        for (const Station& station : edge) {
            const Vector2 scatter = WithinUnitCircle(random) * 3.0F;
            const Vector3 foot = station.At({belt, 0}) + Vector3(scatter.x, 0, scatter.y);
            // Height, species and shade are drawn only for trees that are kept, so another
            // clearing or density also changes the trees planted afterwards. The braces make those
            // draws run from left to right. Further belts grow taller: belt 48 adds 4.8 to the
            // height, belt 7 only 0.7.
            if (random.Value() < Density && !clearing.Contains({foot.x, foot.z}))
                trees.push_back({foot, random.Range(7.0F, 10.5F) + belt * 0.1F,
                                 random.Range(0, static_cast<int>(AllSpecies.size())), random.Range(0.8F, 1.05F)});
        }
    }
    // The trees share one see-through mesh, so their order in it decides which card is blended
    // over which.
    SortBy(trees, [](const Tree& tree) { return -Distance(tree.foot, Viewpoint); });
    return trees;
}

// The foot is at the middle of the lower edge, where u = 0.5 and v = 1. For species 2 that u
// samples the strip at 2.5 / 4 = 0.625, the middle of the third cell. The foot must not coincide
// with Viewpoint, or there is no direction to normalise.
void AddCard(MeshBuilder& mesh, const Tree& tree) {
    const Vector3 across = Normalized(Cross(Axis::Up, tree.foot - Viewpoint));
    mesh.AddSurface(1, 1, [&](float u, float v) {
        return Vertex{tree.foot + (across * (u - 0.5F) + Axis::Up * (1 - v)) * tree.height,
                      Axis::Up,
                      {(static_cast<float>(tree.species) + u) / AllSpecies.size(), v},
                      Colors::White.Scaled(tree.shade)};
    });
}

void AddShade(MeshBuilder& mesh, const Tree& tree) {
    AddLying(mesh, tree.foot, Vector2(tree.height));
}

} // namespace

void AddWoods(SceneObject& ground, const Perimeter& edge, Rect clearing) {
    // Wraps a function for one tree into a builder for the whole wood. The builder holds its own
    // copies of the edge and the clearing, so it does not depend on the caller's objects.
    const auto forEachTree = [=](void (*add)(MeshBuilder&, const Tree&)) {
        return [=](MeshBuilder& mesh) {
            for (const Tree& tree : Plant(edge, clearing))
                add(mesh, tree);
        };
    };
    // Four cells of 256 pixels make 1024 by 256, the same 4 to 1 shape as the SVG's view box, so
    // the trees are not stretched.
    const TexturePtr foliage = SvgTexture(ComposeTrees, TreePixels * AllSpecies.size(), TreePixels, {.mipmaps = true});
    AddScenery(ground, "Trees", SeeThrough("Lit", SceneryQueue::Trees, foliage), forEachTree(AddCard));
    AddScenery(ground, "TreeShade", SoftShadow(0.6F, 0), forEachTree(AddShade));
}

} // namespace Velmora::Content
