/*
 * Keeps shader values in a short list searched by name, with typed reads that fall back to zero,
 * and one shared set of globals that a reset empties.
 */
#include "Platform/Rendering/ShaderValues.h"

#include "Platform/Core/ResetHook.h"

namespace Velmora {
namespace {

const ResetHook reset{[] { ShaderGlobals() = {}; }};

template <class T>
T ValueOrZero(const ShaderValue* value) {
    // get_if gives null both for a null pointer and for a value of another type, so a float read
    // as a vector is zero.
    const T* held = std::get_if<T>(value);
    return held ? *held : T{};
}

} // namespace

void ShaderValues::SetColor(std::string_view property, Color value) {
    Set(property, value.Rgba());
}

float ShaderValues::GetFloat(std::string_view property) const {
    return ValueOrZero<float>(Find(property));
}

Vector4 ShaderValues::GetVector(std::string_view property) const {
    return ValueOrZero<Vector4>(Find(property));
}

Color ShaderValues::GetColor(std::string_view property) const {
    const Vector4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

TexturePtr ShaderValues::GetTexture(std::string_view property) const {
    return ValueOrZero<TexturePtr>(Find(property));
}

// The pointer lasts only until a new name is set, since that may move the whole list.
const ShaderValue* ShaderValues::Find(std::string_view property) const {
    for (const auto& [name, value] : values)
        if (name == property)
            return &value;
    return nullptr;
}

void ShaderValues::Set(std::string_view property, ShaderValue value) {
    for (auto& [name, held] : values) {
        if (name == property) {
            held = std::move(value);
            return;
        }
    }
    values.emplace_back(property, std::move(value));
}

ShaderValues& ShaderGlobals() {
    // Built on the first call, so it is ready however early another static asks for it.
    static ShaderValues globals;
    return globals;
}

} // namespace Velmora
