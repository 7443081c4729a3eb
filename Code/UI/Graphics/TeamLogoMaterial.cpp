/*
 * Makes tinted materials by cloning a base and setting two mask colours on the clone. Logos also
 * get their mask texture and start from mainMaterial, which must be set; the scoreboard's base is
 * loaded on demand.
 */
#include "Code/UI/Graphics/TeamLogoMaterial.h"

namespace Velmora::UI::Graphics {
namespace {

MaterialPtr TintedCopy(const Material& base, Color color1, Color color2) {
    // The base is shared by all callers, so the colours go on a clone.
    MaterialPtr copy = base.Clone();
    copy->SetColor(TeamLogoMaterial::MASK_COLOR_1, color1);
    copy->SetColor(TeamLogoMaterial::MASK_COLOR_2, color2);
    return copy;
}

} // namespace

MaterialPtr TeamLogoMaterial::GetColoredMaterial(TexturePtr texture, Color color1, Color color2) const {
    MaterialPtr copy = TintedCopy(*mainMaterial, color1, color2);
    copy->SetTexture(MASK_TEXTURE, std::move(texture));
    return copy;
}

MaterialPtr TeamLogoMaterial::GetColoredMaterial(const LogoEntry& logo) const {
    // The entry's TeamLogoMaterial is, despite its name, passed on as the mask texture.
    return GetColoredMaterial(logo.TeamLogoMaterial, logo.TeamLogoColor1, logo.TeamLogoColor2);
}

Task<MaterialPtr> TeamLogoMaterial::GetScoreboardMaterial(Color color1, Color color2) const {
    const MaterialPtr base = co_await ScoreboardMaterial.LoadAsync();
    co_return TintedCopy(*base, color1, color2);
}

} // namespace Velmora::UI::Graphics
