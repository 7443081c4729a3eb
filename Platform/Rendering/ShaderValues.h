#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Core/Color.h"
#include "Platform/Core/Maths.h"
#include "Platform/Rendering/Texture.h"

namespace Velmora {

using ShaderValue = std::variant<float, Vector4, TexturePtr>;

/// Values for a shader's uniforms, by name. One that was never set reads as zero, or as no texture.
class ShaderValues {
public:
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetVector(std::string_view property, Vector4 value) { Set(property, value); }
    void SetVector(std::string_view property, Vector3 value) { Set(property, Vector4(value, 0)); }
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, TexturePtr value) { Set(property, std::move(value)); }

    float GetFloat(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    TexturePtr GetTexture(std::string_view property) const;

    const ShaderValue* Find(std::string_view property) const;

private:
    void Set(std::string_view property, ShaderValue value);

    std::vector<std::pair<std::string, ShaderValue>> values;
};

/// What every shader reads where its material has no value of that name.
ShaderValues& ShaderGlobals();

} // namespace Velmora
