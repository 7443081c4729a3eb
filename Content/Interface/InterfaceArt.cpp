/*
 * Registers loaders that turn resource paths into interface pictures and materials. Art files are
 * read as they are, while flags, crests and crest masks are composed as SVG from a team's name,
 * with one composer serving both the sprite and the texture of the same path. The tinting
 * materials all start from the same kind of mask material, and the settings objects that hold or
 * name them are registered as singletons.
 */
#include "Content/Interface/InterfaceArt.h"

#include "Code/UI/Graphics/TeamLogoMaterial.h"
#include "Code/UI/Graphics/UILargeKitMaterial.h"
#include "Content/Interface/NationArt.h"
#include "Platform/Widgets/Sprite.h"
#include "Platform/Widgets/SvgRasterizer.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora::Content {
namespace {

using UI::Graphics::TeamLogoMaterial;
using UI::Graphics::UILargeKitMaterial;
using Composer = std::string (*)(const std::string& team);

// These sizes apply to the textures only; the sprites are made from the SVG without one.
constexpr glm::ivec2 FlagPixels{256, 192};
constexpr glm::ivec2 CrestPixels{384, 384};
constexpr const char* ScoreboardMaterialPath = "Materials/ScoreboardColors";

// The part of the path after the prefix must parse as a member of TEAMS; otherwise the loader
// gives null and the composer is not called. The inner lambdas copy the team's name, so they do
// not refer back to the loader's argument.
void RegisterNationArt(const std::string& prefix, Composer compose, glm::ivec2 texturePixels) {
    const auto isNation = [](const std::string& team) { return ParseEnum<Nox_STATICS::TEAMS>(team).has_value(); };
    Resources::RegisterFamily<Sprite>(prefix, [=](const std::string& team) {
        return isNation(team) ? Sprite::FromSvg([=] { return compose(team); }) : nullptr;
    });
    Resources::RegisterFamily<Texture>(prefix, [=](const std::string& team) {
        return isNation(team)
                   ? SvgTexture([=] { return compose(team); }, texturePixels.x, texturePixels.y, {.mipmaps = true})
                   : nullptr;
    });
}

// Makes a new material on each call, so setting a colour or texture on one leaves the others
// alone.
MaterialPtr MaskMaterial() {
    return std::make_shared<Material>("InterfaceMask", BlendMode::Transparent);
}

/// The first colour over a narrower band of the second.
MaterialPtr ScoreboardMaterial() {
    constexpr int Rows = 64;
    constexpr float FirstShare = 0.625F;
    MaterialPtr material = MaskMaterial();
    // Red marks where the first colour goes and green the second. Of 64 rows, 64 * 0.625 = 40 are
    // red and the lower 24 green; one column is enough because the mask varies only downwards.
    material->SetTexture(TeamLogoMaterial::MASK_TEXTURE,
                         std::make_shared<Texture>(Bitmap::Paint(1, Rows, [](float, float down) {
                             return down < FirstShare ? Color{1, 0, 0} : Color{0, 1, 0};
                         })));
    return material;
}

void RegisterMaterials() {
    Resources::Register<Material>(ScoreboardMaterialPath, ScoreboardMaterial);
    Resources::Register<TeamLogoMaterial>("Singletons/TeamLogoMaterial", [] {
        auto settings = std::make_shared<TeamLogoMaterial>();
        // This field takes a resource path, while mainMaterial below takes the material itself.
        // The path has to be the one registered above.
        settings->ScoreboardMaterial = ScoreboardMaterialPath;
        settings->mainMaterial = MaskMaterial();
        return settings;
    });
    Resources::Register<UILargeKitMaterial>("Singletons/UILargeKitMaterial", [] {
        auto settings = std::make_shared<UILargeKitMaterial>();
        settings->Material = MaskMaterial();
        return settings;
    });
}

} // namespace

void RegisterInterfaceArt() {
    Resources::RegisterFamily<Sprite>("Art/", [](const std::string& file) { return Sprite::FromFile("Art/" + file); });
    // An alias: "FLAG_" and a team leads to the "Flags/" family, so the check on the team's name
    // is made there.
    Resources::RegisterFamily<Sprite>("FLAG_",
                                      [](const std::string& team) { return Resources::Load<Sprite>("Flags/" + team); });
    RegisterNationArt("Flags/", FlagSvg, FlagPixels);
    RegisterNationArt("Crests/", CrestSvg, CrestPixels);
    RegisterNationArt("CrestMasks/", CrestMaskSvg, CrestPixels);
    RegisterMaterials();
}

} // namespace Velmora::Content
