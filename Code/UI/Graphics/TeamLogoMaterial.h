#pragma once

#include "Code/Database/LogoEntry.h"
#include "Code/Utilities/SerializedSingletonScriptable.h"
#include "Platform/Rendering/Material.h"

namespace Velmora::UI::Graphics {

/// Tints the logos and the scoreboard's colour bars. Every call makes a new copy, which is the caller's.
class TeamLogoMaterial : public SerializedSingletonScriptable<TeamLogoMaterial> {
public:
    static constexpr std::string_view MASK_TEXTURE = "_MaskTexture";
    static constexpr std::string_view MASK_COLOR_1 = "_FirstColor";
    static constexpr std::string_view MASK_COLOR_2 = "_SecondColor";

    AssetReference<Material> ScoreboardMaterial;
    MaterialPtr mainMaterial;

    MaterialPtr GetColoredMaterial(TexturePtr texture, Color color1, Color color2) const;
    MaterialPtr GetColoredMaterial(const LogoEntry& logo) const;
    Task<MaterialPtr> GetScoreboardMaterial(Color color1, Color color2) const;
};

} // namespace Velmora::UI::Graphics
