/*
 * Fills the terraces with flat cards of spectators, and with flags, banners and hoardings.
 * AddCrowd sets up one component that holds a pair of materials for each set of colours, and two
 * renderers whose meshes are shared by all of them, so that new colours need no new geometry.
 * SeatBench cuts each row into cards, ModelPeople puts them in blending order, and ModelBanners
 * sorts the cloths into submeshes by Slot. Both models draw from generators with fixed seeds, so
 * the same terraces give the same crowd.
 */
#include "Content/Grounds/Crowd.h"

#include "Content/Grounds/Boards.h"
#include "Content/Grounds/CrowdArt.h"
#include "Platform/Core/Random.h"
#include "Scripts/NoxTorcidaMaterial.h"

namespace Velmora::Content {
namespace {

constexpr Color White = Color::Hex(0xF4F5F8);
constexpr Color Navy = Color::Hex(0x16255A);

// The first entry dresses the crowd to begin with, since AddCrowd takes its starting materials
// from the front of the list.
constexpr std::array<FanColors, 10> HomeSupport{{
    {Color::Hex(0x1F55D0), White},
    {Color::Hex(0xD8202E), White},
    {Color::Hex(0xFFD92A), Color::Hex(0x149A48)},
    {Color::Hex(0x12904A), White},
    {Color::Hex(0xFF7A1A), White},
    {Color::Hex(0x7EC0EE), White},
    {Color::Hex(0x7A1630), White},
    {White, Navy},
    {Navy, White},
    {Color::Hex(0x1A1A1E), White},
}};
constexpr FanColors Neutrals{Color::Hex(0xC8FF2E), Navy};

/// The slots of the banners' renderer.
enum Slot { Hoardings, NeutralFlags, HomeBanners };

constexpr float NearSideLean = 25; ///< Degrees.
constexpr float EndCardLength = 1.6F;
constexpr float FlagChance = 0.55F;
constexpr float BannerChance = 0.4F;
constexpr float HomeShare = 0.88F;

bool IsNearSide(const Station& station) {
    return station.outward.z < -0.5F;
}

// Runs from `daylight.x` at the front row toward `daylight.y`, which the last row does not quite
// reach: row 9 of 10 is 0.9 of the way.
float DaylightAt(const Terrace& terrace, int row) {
    return Lerp(terrace.daylight.x, terrace.daylight.y, static_cast<float>(row) / static_cast<float>(terrace.rows));
}

/// A few neighbours in one row, as a flat cut-out.
struct Card {
    Vector3 middle;
    Vector3 across;
    Vector3 up;
    Vector3 normal;
    int people;
    float daylight;
};

/// The people of one row between two stations. The cameras look along the rows of the two ends and steeply down on
/// the near side, so the cards there are turned toward them.
void SeatBench(std::vector<Card>& cards, const Terrace& terrace, std::size_t index, int row) {
    // Reads the station after `index` too, so `index` must stop one short of the last station.
    const Station& station = terrace.perimeter[index];
    const Vector2 section = terrace.Row(static_cast<float>(row) + 0.3F);
    const Vector3 right = terrace.perimeter[index + 1].At(section);
    const Vector3 along = Normalized(right - station.At(section));
    // Moving the left end along by the width of the aisle leaves the steps free of people.
    const Vector3 left = station.At(section) + along * (Terrace::HasAisle(index) ? Terrace::AisleWidth : 0);

    const bool isEnd = std::abs(station.outward.x) > 0.85F;
    const float length = Distance(left, right);
    // At the two ends a bench is cut into short cards that can each turn on the spot: 4 m makes
    // three cards of 1.33 m, with two people on each.
    const float pieces = isEnd ? std::ceil(length / EndCardLength) : 1;
    // Adding the x axis turns a card halfway between its row and the x axis. The sum would vanish
    // for a row that runs along -x, but `isEnd` keeps such rows out.
    const Vector3 across = (isEnd ? Normalized(along + Axis::Right) : along) * (length / pieces);
    const Vector3 up = Euler(IsNearSide(station) ? NearSideLean : 0, 0, 0) * Axis::Up;
    for (float piece = 0; piece < pieces; ++piece)
        cards.push_back({Lerp(left, right, (piece + 0.5F) / pieces), across, up * CrowdSheet::Cell.y,
                         Axis::Up - station.outward * 0.3F, RoundToInt(length / pieces / CrowdSheet::Cell.x),
                         DaylightAt(terrace, row)});
}

void AddCard(MeshBuilder& mesh, const Card& card, RandomGenerator& random) {
    // Each card starts at a random person and a random frame, so neighbouring cards do not move in
    // step. A card of three that starts at person 62 ends at 65 of 64, which works because the
    // texture is tiled.
    const Vector2 first(random.Range(0, CrowdSheet::People), random.Range(0, CrowdSheet::Frames));
    const Vector2 sheet(CrowdSheet::People, CrowdSheet::Frames);
    const Color light = Colors::White.Scaled(card.daylight * random.Range(0.84F, 0.96F));
    mesh.AddSurface(1, 1, [&](float u, float v) {
        return Vertex{card.middle + card.across * (u - 0.5F) + card.up * (1 - v), card.normal,
                      (first + Vector2(card.people, 1) * Vector2(u, v)) / sheet, light};
    });
}

/// The cards blend, so they are laid down from far to near as the cameras see them, from behind the near side.
void ModelPeople(MeshBuilder& mesh, const std::vector<Terrace>& terraces) {
    RandomGenerator random(11);
    // Depends on the terraces being given from the lowest up, so that the highest tier is laid
    // down first.
    for (auto terrace = terraces.rbegin(); terrace != terraces.rend(); ++terrace) {
        // Higher rows are further from the cameras on the far side but closer to them on the near
        // side. With 11 rows, the first pass therefore takes row 10 on the far side and row 0 on
        // the near side.
        for (int pass = 0; pass < terrace->rows; ++pass) {
            std::vector<Card> cards;
            for (std::size_t station = 0; station + 1 < terrace->perimeter.size(); ++station)
                SeatBench(cards, *terrace, station,
                          IsNearSide(terrace->perimeter[station]) ? pass : terrace->rows - 1 - pass);
            // The sort comes before AddCard draws its random numbers, so it also settles who sits
            // where. Being stable, it keeps cards of equal depth in station order.
            std::ranges::stable_sort(cards, std::greater{}, [](const Card& card) { return card.middle.z; });
            for (const Card& card : cards)
                AddCard(mesh, card, random);
        }
    }
}

/// `freedom` is how much each end of the cloth flies: the top left one and the bottom right one.
void AddCloth(MeshBuilder& mesh, Vector3 topLeft, Vector3 across, float height, UvRect uv, Vector2 freedom) {
    const Vector3 normal = Axis::Up + Normalized(Cross(Axis::Up, across));
    // Alpha carries the freedom to move, not opacity. A flag with {1.3, 0} is held still along its
    // pole and flies most at the far edge, while a banner with {0, 0.2} hangs from its top edge.
    // The five columns give the cloth places to bend.
    mesh.AddSurface(5, 1, [&](float u, float v) {
        return Vertex{topLeft + across * u - Axis::Up * (height * v), normal, uv.At({u, v}),
                      Colors::White.Scaled(0.82F).WithAlpha(freedom.x * u + freedom.y * v)};
    });
}

void AddFlag(MeshBuilder& mesh, const Terrace& terrace, const Station& station, RandomGenerator& random) {
    const int row = random.Range(0, terrace.rows);
    const Vector3 hands = station.At(terrace.Row(static_cast<float>(row)) + Vector2(0, 1.1F));
    const Vector3 along = Cross(Axis::Up, station.outward);
    const Vector3 tip = hands + Axis::Up * 2.3F + along * random.Range(-0.5F, 0.5F);
    // Flags use the first three designs and leave the last to the banners.
    UvRect design = Strip(random.Range(0, BannerDesigns - 1), BannerDesigns);
    // Strips are four times as long as high, so 0.375 of one is 1.5 times as long as high, close
    // to the 1.8 by 1.15 m of the cloth.
    design.bottomRight.x = 0.375F;

    mesh.submesh = random.Value() < HomeShare ? HomeBanners : NeutralFlags;
    mesh.color = Colors::White.Scaled(DaylightAt(terrace, row));
    AddCloth(mesh, tip, along * 1.8F - Axis::Up * 0.25F, 1.15F, design, {1.3F, 0});
    // Zero alpha means no freedom, which keeps the pole from waving with the cloth.
    mesh.color = Colors::Black.WithAlpha(0);
    mesh.AddTube(hands, tip, 0.025F, 0.025F, 3);
    // The colour stays set on the mesh, so the black must not be left for whatever is added next.
    mesh.color = Colors::White;
}

void AddBanner(MeshBuilder& mesh, const Terrace& terrace, std::size_t station, RandomGenerator& random) {
    const Vector2 rail = terrace.Parapet() + Vector2(-0.15F, 0.02F);
    const Vector3 left = terrace.perimeter[station].At(rail);
    const Vector3 span = terrace.perimeter[station + 1].At(rail) - left;
    mesh.submesh = HomeBanners;
    // A quarter of the length as height matches the shape of a strip, so the design is not
    // distorted.
    AddCloth(mesh, left, span, Length(span) / 4, Strip(random.Range(0, BannerDesigns), BannerDesigns), {0, 0.2F});
}

void AddHoardings(MeshBuilder& mesh, const Terrace& terrace) {
    constexpr float Height = 1.1F;
    // Leaves the top edge 0.1 m below the parapet and the face 0.1 m in front of it.
    const Vector2 foot = terrace.Parapet() - Vector2(0.1F, Height + 0.1F);
    mesh.submesh = Hoardings;
    for (int station = 0; station + 1 < std::ssize(terrace.perimeter); ++station) {
        // Each brand spans two stations.
        const UvRect brand = Strip(station / 2, BrandCount);
        // Odd stations show the right half: station 5 takes brand 2 from 0.5 to 1.
        const float start = station % 2 ? 0.5F : 0;
        AddUpright(mesh, terrace.perimeter[station].At(foot), terrace.perimeter[station + 1].At(foot), Height,
                   {brand.At({start, 0}), brand.At({start + 0.5F, 1})});
    }
}

void ModelBanners(MeshBuilder& mesh, const std::vector<Terrace>& terraces) {
    RandomGenerator random(5);
    for (const Terrace& terrace : terraces) {
        // A wall that reaches the ground marks the lowest tier: a front at 1 m with a drop of 1 m
        // is not upper.
        const bool isUpper = terrace.front.y > terrace.wallDrop;
        if (isUpper)
            AddHoardings(mesh, terrace);
        for (std::size_t station = 0; station + 1 < terrace.perimeter.size(); ++station) {
            if (IsNearSide(terrace.perimeter[station]))
                continue;
            if (random.Value() < FlagChance)
                AddFlag(mesh, terrace, terrace.perimeter[station], random);
            // Upper tiers carry hoardings on their parapets, so banners hang on the others. The
            // test of `isUpper` comes first and spares a random draw; swapping the two would
            // change every later flag and banner.
            if (!isUpper && random.Value() < BannerChance)
                AddBanner(mesh, terrace, station, random);
        }
    }
}

MaterialPtr BannerMaterial(FanColors colors) {
    MaterialPtr material = Solid("Cloth", BannerTexture(colors));
    material->doubleSided = true;
    return material;
}

} // namespace

void AddCrowd(SceneObject& ground, const std::vector<Terrace>& terraces, MaterialPtr brands) {
    auto& crowd = ground.AddChild("Crowd").Add<NoxTorcidaMaterial>();
    for (const FanColors colors : HomeSupport)
        crowd.lstMateriais.push_back(
            {colors.main, SeeThrough("Lit", SceneryQueue::Crowd, CrowdTexture(colors)), BannerMaterial(colors)});
    // Four offsets of 0, 0.25, 0.5 and 0.75 each shift the sheet by one row of frames, which
    // animates the whole crowd without touching the mesh.
    for (int frame = 0; frame < CrowdSheet::Frames; ++frame)
        crowd.materialOffsets.emplace_back(0, static_cast<float>(frame) / CrowdSheet::Frames);

    // This refers into the list, so nothing may be added to `lstMateriais` while it is in use.
    const NoxTorcidaMaterialConfig& first = crowd.lstMateriais.front();
    crowd.peopleRender = AddScenery(crowd.Object(), "People", first.torcidaMaterial,
                                    [terraces](MeshBuilder& mesh) { ModelPeople(mesh, terraces); });
    crowd.bannersRender =
        AddScenery(crowd.Object(), "Banners", {}, [terraces](MeshBuilder& mesh) { ModelBanners(mesh, terraces); });
    // The materials follow the order of Slot, which is also the order of the submeshes.
    crowd.bannersRender->materials = {std::move(brands), BannerMaterial(Neutrals), first.BannersMaterial};
    crowd.indexBanner = HomeBanners;
}

} // namespace Velmora::Content
