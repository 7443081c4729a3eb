/*
 * Turns the lofts in the body's data file into one skinned mesh, and builds the linesman's flag
 * from plain shapes. Both work through a MeshBuilder whose submesh, bones, placement and colour
 * hold for whatever is added next, so they are set before the shape they concern. ReadHead hands
 * out the head loft alone, for fitting things to the skull.
 */
#include "Content/Footballer/Shape/BodyMesh.h"

#include "Platform/Core/Resources.h"

namespace Velmora::Content {

namespace {

constexpr std::string_view BodyFile = "Footballer/Body";

constexpr float WristToFist = 0.085F;
/// From the arm's line toward the front, and away from the legs.
constexpr float FlagPitch = -20;
constexpr float FlagYaw = 40;
constexpr float HandleLength = 0.07F;
constexpr float StickLength = 0.5F;
constexpr float StickRadius = 0.009F;
constexpr float SquareSide = 0.15F;
constexpr Color StickColor = Color::Hex(0x22242A);
constexpr std::array FlagColors{Color::Hex(0xFFD91F), Color::Hex(0xF0352B)};

} // namespace

MeshData BuildBody(FigureDetail detail) {
    const DataNode body = Resources::ReadData(BodyFile);
    std::vector<DataNode> parts = body["parts"].Items();
    parts.push_back(body["head"]);

    MeshBuilder mesh;
    for (const DataNode& part : parts) {
        const auto cloth = part["cloth"].As<Cloth>();
        // The enum value is the submesh index, so reordering Cloth reorders the submeshes. Gloves
        // share the kit's texture scale.
        mesh.submesh = ToInt(cloth);
        part.As<Loft>().AddTo(mesh, detail, cloth == Cloth::Skin ? SkinTextureSize : KitTextureSize);
    }
    return mesh.Build();
}

MeshData BuildLinesmanFlag() {
    const Quaternion arm = AngleAxis(RestingArmSpread, Axis::Forward);
    // The resting arm points down its own turned up axis, so subtracting moves on from the wrist
    // to the fist.
    const Vector3 fist = FootballerSkeleton().RestPosition(HumanBone::RightHand) - arm * Axis::Up * WristToFist;

    MeshBuilder mesh;
    mesh.bones = BoneWeights{.bones = {ToInt(HumanBone::RightHand)}};
    mesh.placement = Compose(fist, arm * Euler(FlagPitch, FlagYaw, 0));
    mesh.color = StickColor;
    mesh.AddTube({0, HandleLength, 0}, {0, -StickLength, 0}, StickRadius, StickRadius, 4);
    for (const int row : {0, 1}) {
        for (const int column : {0, 1}) {
            const auto corner = [&](int up, int out) {
                const auto fly = static_cast<float>(column + out);
                // One fold down the middle lets it be seen from every side.
                return Vector3{fly == 1 ? 0.04F : 0, -StickLength + SquareSide * static_cast<float>(row + up),
                               -SquareSide * fly};
            };
            // Row plus column is even for (0, 0) and (1, 1), so squares of one colour meet only at
            // a corner.
            mesh.color = FlagColors[(row + column) % 2];
            mesh.AddQuad(corner(1, 0), corner(1, 1), corner(0, 1), corner(0, 0));
            // The same corners in reverse order give the cloth a face on its other side.
            mesh.AddQuad(corner(1, 1), corner(1, 0), corner(0, 0), corner(0, 1));
        }
    }
    return mesh.Build();
}

Loft ReadHead() {
    return Resources::ReadData(BodyFile)["head"].As<Loft>();
}

} // namespace Velmora::Content
