/*
 * Gives a footballer's animator what can be seen of him: a skinned body, hair and a linesman's
 * flag. Registration ties mesh paths and the "Hairs/" family to builders; AddLooks and
 * AddLinesmanFlag later load meshes by those same paths and take their pose from the animator.
 * Each body has its own materials, held by both its renderer and its NoxSoccerPlayer, while all
 * hair built from one template shares one set.
 */
#include "Content/Footballer/FootballerLooks.h"

#include "Code/MatchEngine/Graphics/ColorTables.h"
#include "Content/Footballer/Paint/FootballerTextures.h"
#include "Content/Footballer/Shape/BodyMesh.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Scripts/NoxPlayerHair.h"
#include "Scripts/NoxSoccerPlayer.h"

namespace Velmora::Content {

namespace {

using Part = Nox_STATICS::PLAYER_PART;

constexpr const char* FlagMesh = "Footballer/Flag";
constexpr float KitSheen = 0.04F;
constexpr float SkinSheen = 0.1F;
constexpr float HairSheen = 0.07F;

/// Tells the hair that is hung under it how fine to be.
struct HairPivot : Component {
    explicit HairPivot(FigureDetail detail) : detail(detail) {}

    FigureDetail detail;
};

// Registration and AddLooks both take the path from here, so the two cannot drift apart.
std::string BodyMeshPath(FigureDetail detail) {
    return fmt::format("Footballer/Body/{}", detail);
}

MaterialPtr FigureMaterial(std::string name, float sheen, BlendMode blend = BlendMode::Opaque) {
    auto material = std::make_shared<Material>("Figure", blend);
    material->name = std::move(name);
    material->SetFloat("_Sheen", sheen);
    return material;
}

Renderer& AddSkinned(SceneObject& object, Animator* animator, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    auto& renderer = object.Add<SkinnedMeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = std::move(materials);
    renderer.pose = animator;
    return renderer;
}

// Makes one material for each entry of the hair colour table, in the table's order, so an index
// into one fits the other.
std::vector<MaterialPtr> HairMaterials(const HairStyle& style) {
    std::vector<MaterialPtr> materials;
    for (const Color color : MatchEngine::Graphics::PlayerHairColors::Current()->colors) {
        // A style of opacity 0.8 gets transparent, single-sided materials with alpha 0.8; at
        // exactly 1 they are opaque and double-sided.
        materials.push_back(
            FigureMaterial("Hair", HairSheen, style.opacity < 1 ? BlendMode::Transparent : BlendMode::Opaque));
        materials.back()->doubleSided = style.opacity == 1;
        materials.back()->SetMainTexture(HairTexture(style.grain));
        materials.back()->SetColor(color.WithAlpha(style.opacity));
    }
    return materials;
}

std::shared_ptr<ObjectTemplate> MakeHair(const std::string& name) {
    const std::optional<HairStyle> style = HairStyle::Named(name);
    // An unknown style name gives null instead of a template.
    if (!style)
        return nullptr;
    // The inner lambda copies the style, because the mesh may be built after this function has
    // returned.
    const auto mesh = [&](FigureDetail detail) { return std::make_shared<Mesh>([=] { return style->Build(detail); }); };
    // The order has to match the numbers of FigureDetail, which index this array when the hair is
    // built.
    const std::array meshes{mesh(FigureDetail::Match), mesh(FigureDetail::Menu)};

    const auto build = [meshes, materials = HairMaterials(*style)](SceneObject& hair) {
        // The hair must already hang under its HairPivot when this runs, as the detail is read
        // from there; without a pivot it takes the match mesh.
        const auto* pivot = hair.GetInParents<HairPivot>();
        // The hair starts in the first colour, so the colour table must not be empty.
        AddSkinned(hair, hair.GetInParents<Animator>(), meshes[pivot ? ToInt(pivot->detail) : 0], {materials.front()});
        hair.Add<NoxPlayerHair>().lstMaterials = materials;
    };
    return std::make_shared<ObjectTemplate>(ObjectTemplate{name, build});
}

} // namespace

// The model must have a parent, since NoxSoccerPlayer is added there.
Renderer& AddLooks(Animator& animator, FigureDetail detail) {
    SceneObject& model = animator.Object();
    // These are made anew on each call, so that changing one figure's kit or skin leaves the
    // others as they are.
    const MaterialPtr kit = FigureMaterial("Kit", KitSheen);
    const MaterialPtr skin = FigureMaterial("Skin", SkinSheen);
    const MaterialPtr gloves = FigureMaterial("Gloves", KitSheen);
    Renderer& body = AddSkinned(model, &animator, Resources::Load<Mesh>(BodyMeshPath(detail)), {kit, skin, gloves});
    body.castsShadow = true;

    auto& appearance = model.Parent()->Add<NoxSoccerPlayer>();
    // Shirt, shorts, socks and boots are one material, to be drawn at one go.
    appearance.lstMaterial = {{Part::UNIFORME_SHIRT, kit}, {Part::SKIN, skin}, {Part::UNIFORME_GLOVES, gloves}};
    appearance.skinnedMesh = body;
    appearance.hairPivot = model.AddChild("HairPivot");
    appearance.hairPivot->Add<HairPivot>(detail);
    return body;
}

SceneObject& AddLinesmanFlag(Animator& animator) {
    SceneObject& flag = animator.Object().AddChild("Flag");
    AddSkinned(flag, &animator, Resources::Load<Mesh>(FlagMesh), {FigureMaterial("Flag", 0)});
    flag.SetActive(false);
    return flag;
}

void RegisterFootballerLooks() {
    // The outer lambda makes the Mesh object and the inner one its shape. Both copy the detail, so
    // neither depends on the loop variable.
    for (const FigureDetail detail : {FigureDetail::Match, FigureDetail::Menu})
        Resources::Register<Mesh>(BodyMeshPath(detail),
                                  [detail] { return std::make_shared<Mesh>([detail] { return BuildBody(detail); }); });
    Resources::Register<Mesh>(FlagMesh, [] { return std::make_shared<Mesh>(BuildLinesmanFlag); });
    Resources::RegisterFamily<ObjectTemplate>("Hairs/", MakeHair);
    RegisterFootballerTextures();
}

} // namespace Velmora::Content
