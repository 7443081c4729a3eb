/*
 * Gives the common shader values accessors of their own, each of which reads or writes the
 * inherited store under a fixed name.
 */
#include "Platform/Rendering/Material.h"

namespace Velmora {
namespace {

constexpr std::string_view TextureProperty = "_MainTex";
constexpr std::string_view ColorProperty = "_Color";
constexpr std::string_view OffsetProperty = "_MainTexOffset";

} // namespace

// The queue is derived from the blend mode just here. Code that changes blend later must set
// renderQueue too, or the material keeps its old place in the order.
Material::Material(std::string shader, BlendMode blend)
    : shader(std::move(shader)), blend(blend),
      renderQueue(blend == BlendMode::Opaque ? RenderQueue::Geometry : RenderQueue::Transparent) {
    SetColor(Colors::White);
}

TexturePtr Material::MainTexture() const {
    return GetTexture(TextureProperty);
}

void Material::SetMainTexture(TexturePtr texture) {
    SetTexture(TextureProperty, std::move(texture));
}

Color Material::MainColor() const {
    return GetColor(ColorProperty);
}

void Material::SetColor(Color color) {
    SetColor(ColorProperty, color);
}

Vector2 Material::MainTextureOffset() const {
    return GetVector(OffsetProperty);
}

void Material::SetMainTextureOffset(Vector2 offset) {
    SetVector(OffsetProperty, Vector4(offset, 0, 0));
}

} // namespace Velmora
