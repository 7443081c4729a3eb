/*
 * Furnishes the training ground: a railing round the pitch, two small stands on the far side with
 * a clubhouse between them, woods, dugouts, cones and floodlights. AddTrainingGround lays out the
 * railing and the stands first, because apron, landscape, woods, crowd and end walls all take
 * their positions from them. The buildings share one plain mesh, while the roof is separate
 * because it needs a texture.
 */
#include "Content/Grounds/Crowd.h"
#include "Content/Grounds/Fittings.h"
#include "Content/Grounds/Noise.h"
#include "Content/Grounds/Venues.h"
#include "Content/Grounds/Woods.h"

namespace Velmora::Content {
namespace {

constexpr Color Meadow = Color::Hex(0x4C8A34);
constexpr Color Whitewash = Color::Hex(0xF4F1E8);
constexpr Color UnderEaves = Color::Hex(0x9C9CA4);
constexpr Color Timber = Color::Hex(0x9A7448);
constexpr Color Glazing = Color::Hex(0x5585AC);
constexpr Color ClubGreen = Color::Hex(0x1E5A3C);

constexpr float StandZ = 68.6F;
// Midway between the stands, which end at x = 28 and begin again at 57. The house takes up x from
// 33 to 52.
constexpr Vector3 ClubhouseFoot{42.5F, 0, 76};
constexpr Vector3 ClubhouseSize{19, 3.6F, 8};

Terrace Bleachers(float fromX, float toX) {
    // Five rows climb from 0.6 m to 2.7 m, and the wall drop equals the height of the first row,
    // so the front wall meets the ground.
    return {.perimeter = AlongFarSide(fromX, toX, StandZ),
            .front = {0.5F, 0.6F},
            .step = {0.85F, 0.42F},
            .rows = 5,
            .seats = Timber,
            .concrete = Color::Hex(0xC4C0B4),
            .wallDrop = 0.6F,
            .wall = ClubGreen};
}

void ModelRailing(MeshBuilder& mesh, const Perimeter& line) {
    constexpr Vector2 Rail{0, 1.1F};
    mesh.color = Whitewash;
    // Each station gets a post and a rail to the next. The last gets no post of its own, because
    // on a closed ring it coincides with the first.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        mesh.AddTube(line[i].foot, line[i].At(Rail), 0.05F, 0.05F, 4);
        mesh.AddTube(line[i].At(Rail), line[i + 1].At(Rail), 0.045F, 0.045F, 4);
    }
}

Bitmap PaintRoofTiles() {
    constexpr float Tiles = 8;
    return Bitmap::Paint(128, 128, [](float u, float v) {
        const float row = std::floor(v * Tiles);
        // Shifts each row by half a tile against the one above. Over 8 rows that adds up to 4
        // whole tiles, so the pattern still joins when the texture repeats.
        const Vector2 place(u * Tiles + row / 2, v * Tiles);
        const Vector2 within = glm::fract(place);
        // Rounding down to the tile's corner gives one value for the whole tile. Noise repeats
        // after 8 tiles, so those pushed past the edge match the ones on the other side.
        const float weathering = 0.16F * Noise(glm::floor(place) / Tiles, static_cast<int>(Tiles));
        return Color::Hex(0xA84A32).Scaled(0.66F + 0.26F * within.y + 0.1F * std::sin(within.x * Pi) + weathering);
    });
}

void ModelHippedRoof(MeshBuilder& mesh) {
    constexpr float Rise = 2.8F;
    constexpr Vector2 TilingMetres{4, 2};
    // Half the size of the house with 0.8 m of overhang: (10.3, 3.6, 4.8).
    const Vector3 eaves = Vector3(ClubhouseSize.x, 0, ClubhouseSize.z) / 2.0F + Vector3(0.8F, ClubhouseSize.y, 0.8F);
    // Drawing the ridge in by the depth of the eaves makes the hips run at 45 degrees in plan. It
    // spans x from -5.5 to 5.5 at a height of 6.4 m.
    const Vector3 ridge(eaves.x - eaves.z, eaves.y + Rise, 0);
    constexpr std::array<Vector3, 4> Corners{{{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}};
    mesh.placement = Compose(ClubhouseFoot, {});
    for (std::size_t side = 0; side < Corners.size(); ++side) {
        const Vector3& left = Corners[side];
        const Vector3& right = Corners[(side + 1) % Corners.size()];
        const std::uint32_t first = mesh.VertexCount();
        // The signs in Corners mirror ridge and eaves to each side. At the two short ends both
        // ridge points coincide, so the quad becomes a triangle.
        mesh.AddQuad(ridge * left, ridge * right, eaves * right, eaves * left);
        // Replaces the quad's coordinates with metres along the eaves and down from the ridge, so
        // that tiles keep one size on long and short sides: 0.5 m wide and 0.25 m in height.
        for (Vertex& corner : std::span(mesh.Data().vertices).subspan(first))
            corner.uv = Vector2(Dot(corner.position, Normalized(right - left)), -corner.position.y) / TilingMetres;
    }
}

void ModelClubhouse(MeshBuilder& mesh) {
    const auto box = [&](Color color, Vector3 centre, Vector3 size) {
        mesh.color = color;
        mesh.AddBox(centre, size);
    };
    // The front faces the pitch, towards -z.
    const float front = -ClubhouseSize.z / 2;
    mesh.placement = Compose(ClubhouseFoot, {});
    const std::uint32_t firstOfWalls = mesh.VertexCount();
    box(Whitewash, {0, ClubhouseSize.y / 2, 0}, ClubhouseSize);
    // Recolours just the vertices of the wall box: dark at the top, bright at the ground, which
    // blends into shade under the eaves.
    for (Vertex& corner : std::span(mesh.Data().vertices).subspan(firstOfWalls))
        corner.color = corner.position.y > 0 ? UnderEaves : Whitewash.Scaled(1.15F);
    // Slightly larger than the walls, so that the plinth stands 5 cm proud instead of sharing
    // their surface. Door, frames and panes do the same through greater depth.
    box(ClubGreen, {0, 0.3F, 0}, {ClubhouseSize.x + 0.1F, 0.6F, ClubhouseSize.z + 0.1F});
    box(Color::Hex(0xB4AC98), {0, 0.05F, front - 1.5F}, {ClubhouseSize.x + 2, 0.1F, 3});
    box(ClubGreen, {0, 1.25F, front}, {2.2F, 2.5F, 0.2F});
    for (const float leaf : {-0.5F, 0.5F})
        box(Glazing, {leaf, 1.55F, front}, {0.7F, 1.4F, 0.3F});
    // The chimney runs from 5.4 m to 7.2 m: its foot is hidden in the roof and its top clears the
    // ridge by 0.8 m.
    box(Color::Hex(0x8A4A36), {5, 6.3F, 0}, {0.9F, 1.8F, 0.9F});
    for (const float x : {-7.4F, -3.9F, 3.9F, 7.4F}) {
        box(ClubGreen, {x, 1.8F, front}, {2.7F, 1.5F, 0.1F});
        // One pane is darkened to 0.85 and the other brightened to 1.15, so that the pair does not
        // look flat.
        for (const float pane : {-0.5F, 0.5F})
            box(Glazing.Scaled(1 + pane * 0.3F), {x + pane, 1.8F, front}, {0.88F, 1.3F, 0.2F});
        box(Whitewash, {x, 1, front}, {2.9F, 0.1F, 0.5F});
        box(Timber, {x, 0.5F, front - 0.6F}, {2.2F, 0.1F, 0.5F});
    }
}

/// Left out after a drill, between the far touchline and the boards.
void ModelCones(MeshBuilder& mesh) {
    constexpr int ConesInDrill = 7;
    for (const auto& [startX, color] : {std::pair(10.0F, 0xFF7A1AU), std::pair(62.0F, 0xFFD92AU)}) {
        mesh.color = Color::Hex(color);
        for (int cone = 0; cone < ConesInDrill; ++cone) {
            // Seven cones span 10.8 m in a zigzag, the even ones 0.9 m further from the pitch.
            const Vector3 foot(startX + 1.8F * static_cast<float>(cone), 0, cone % 2 ? 62.0F : 62.9F);
            mesh.AddTube(foot, foot + Axis::Up * 0.42F, 0.15F, 0.02F, 7);
        }
    }
}

} // namespace

void AddTrainingGround(SceneObject& ground, MaterialPtr brands) {
    const Perimeter railing = RoundThePitch({8, 7.5F}, 5);
    const std::vector stands{Bleachers(6, 28), Bleachers(57, 79)};

    AddApron(ground, railing, Color::Hex(0xB8A67C));
    AddLandscape(ground, railing, 0, Meadow, Color::Hex(0x4E7C4C), 34);
    for (const Terrace& stand : stands)
        AddTerrace(ground, stand);
    AddCrowd(ground, stands, std::move(brands));
    AddDugouts(ground, Timber);
    // Trees follow the ends and the far side alone, which keeps the near side open for the camera.
    AddWoods(ground, Horseshoe(railing), {{2, 60}, {83, 80}});

    // Copies the railing, since the mesh is built after this function's locals are gone; the
    // buildings copy the stands for the same reason.
    AddScenery(ground, "Railing", Solid("Matte"), [=](MeshBuilder& mesh) { ModelRailing(mesh, railing); });
    AddScenery(ground, "Cones", Solid("Matte"), ModelCones).castsShadow = true;
    AddScenery(ground, "Buildings", Solid("Matte"), [=](MeshBuilder& mesh) {
        for (const Terrace& stand : stands)
            ModelEndWalls(mesh, stand);
        ModelClubhouse(mesh);
    });
    AddScenery(ground, "Roof", Solid("Lit", std::make_shared<Texture>(PaintRoofTiles, Tiled)), ModelHippedRoof);
    // In line with the front of the stands but beside them: the inner two keep 3 m from the seats,
    // the outer two 8 m.
    for (const float x : {-2.0F, 31.0F, 54.0F, 87.0F})
        AddFloodlightMast(ground, {x, 15, StandZ}, 2.4F);
}

} // namespace Velmora::Content
