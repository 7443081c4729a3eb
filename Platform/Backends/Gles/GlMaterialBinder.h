#pragma once

#include <map>
#include <tuple>

#include "Platform/Backends/Gles/GlProgram.h"
#include "Platform/Backends/Gles/GlTexture.h"
#include "Platform/Backends/Gles/UploadCache.h"
#include "Platform/Rendering/Material.h"

namespace Velmora {

/// Turns a material into OpenGL state. It owns the device's programs and textures.
class GlMaterialBinder {
public:
    /// A uniform takes its value from the material, else from `passValues`, else from the shader globals.
    /// Gives null, and nothing may be drawn, when the shader does not compile.
    const GlProgram* Bind(const Material& material, const Matrix4& viewProjection, const ShaderValues& passValues);

    UploadCache<Texture, GlTexture> textures;

private:
    const GlProgram& ProgramFor(const std::string& shader, int spotCount);
    void SetUniform(const GlProgram::Uniform& uniform, const ShaderValue* value, int& nextUnit);

    std::map<std::tuple<std::string, int, int>, GlProgram> programs;
    TexturePtr white = std::make_shared<Texture>(Bitmap(1, 1, Pixel::From(Colors::White)));
};

} // namespace Velmora
