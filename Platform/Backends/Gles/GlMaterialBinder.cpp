/*
 * Prepares OpenGL for drawing with one material. Bind picks the program for the shader, quality
 * level and spot count, sets blending, culling and depth, and then fills the program's uniforms
 * one by one. Programs are built on first use and kept in a map. Texture units are handed out
 * afresh in each call.
 */
#include "Platform/Backends/Gles/GlMaterialBinder.h"

#include "Platform/Rendering/Quality.h"

namespace Velmora {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// A number is spread over all four parts, so 0.5 also fills a vec3 with 0.5. A null value or a
// texture gives zeros, which is what a uniform found nowhere receives.
Vector4 AsVector(const ShaderValue* value) {
    if (const float* number = std::get_if<float>(value))
        return Vector4(*number);
    const Vector4* vector = std::get_if<Vector4>(value);
    return vector ? *vector : Vector4(0);
}

} // namespace

const GlProgram* GlMaterialBinder::Bind(const Material& material, const Matrix4& viewProjection,
                                        const ShaderValues& passValues) {
    const GlProgram& program = ProgramFor(material.shader, static_cast<int>(passValues.GetFloat("_SpotCount")));
    if (!program.IsUsable())
        return nullptr;

    const bool isOpaque = material.blend == BlendMode::Opaque;
    Switch(GL_BLEND, !isOpaque);
    Switch(GL_CULL_FACE, !material.doubleSided);
    // Queues before Geometry are drawn without a depth test, whatever the material says; OpenGL
    // then writes no depth for them either.
    Switch(GL_DEPTH_TEST, material.depthTest && material.renderQueue >= RenderQueue::Geometry);
    glDepthMask(isOpaque);

    program.Use(viewProjection);
    int nextUnit = 0;
    for (const GlProgram::Uniform& uniform : program.Uniforms()) {
        const ShaderValue* value = material.Find(uniform.name);
        value = value ? value : passValues.Find(uniform.name);
        SetUniform(uniform, value ? value : ShaderGlobals().Find(uniform.name), nextUnit);
    }
    return &program;
}

const GlProgram& GlMaterialBinder::ProgramFor(const std::string& shader, int spotCount) {
    const int quality = Quality::Level();
    // Builds a program only for a new key. One that failed to compile stays in the map too, so it
    // is not tried again at each draw.
    return programs.try_emplace({shader, quality, spotCount}, shader, quality, spotCount).first->second;
}

void GlMaterialBinder::SetUniform(const GlProgram::Uniform& uniform, const ShaderValue* value, int& nextUnit) {
    const Vector4 vector = AsVector(value);
    switch (uniform.type) {
    case GL_FLOAT: return glUniform1fv(uniform.location, 1, &vector.x);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &vector.x);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &vector.x);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &vector.x);
    case GL_SAMPLER_2D: {
        const TexturePtr* texture = std::get_if<TexturePtr>(value);
        // The unit must be chosen before the texture is bound to it. The first sampler gets unit
        // 0, the next unit 1; one without a texture gets the white pixel, which leaves a colour
        // multiplied by it unchanged.
        glActiveTexture(GL_TEXTURE0 + nextUnit);
        textures.Of(texture && *texture ? *texture : white).Bind();
        return glUniform1i(uniform.location, nextUnit++);
    }
    default: return;
    }
}

} // namespace Velmora
