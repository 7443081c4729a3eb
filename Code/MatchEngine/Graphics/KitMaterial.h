#pragma once

#include "Code/Utilities/SerializedSingletonScriptable.h"
#include "Platform/Rendering/Material.h"

namespace Velmora::MatchEngine::Graphics {

/// Base of the settings assets that tint a kit's mask with a team's two colours.
template <class T>
class KitMaterial : public SerializedSingletonScriptable<T> {
public:
    static constexpr std::string_view MASK_TEXTURE = "_MaskTexture";
    static constexpr std::string_view KIT_FIRST_COLOR = "_FirstColor";
    static constexpr std::string_view KIT_SECOND_COLOR = "_SecondColor";

    MaterialPtr Material;

    /// A new copy on every call.
    MaterialPtr GetMaterial(TexturePtr maskTexture, Color color1, Color color2) const {
        MaterialPtr copy = Material->Clone();
        copy->SetTexture(MASK_TEXTURE, std::move(maskTexture));
        copy->SetColor(KIT_FIRST_COLOR, color1);
        copy->SetColor(KIT_SECOND_COLOR, color2);
        return copy;
    }
};

} // namespace Velmora::MatchEngine::Graphics
