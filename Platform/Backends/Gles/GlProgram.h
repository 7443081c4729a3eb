#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <vector>

#include "Platform/Core/Maths.h"

namespace Velmora {

/// A shader of Assets/Shaders, compiled for one quality level and number of spotlights. One that fails logs why, once,
/// and is not usable.
class GlProgram {
public:
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = GL_NONE;
    };

    GlProgram(const std::string& shader, int quality, int spotCount);
    ~GlProgram() { glDeleteProgram(program); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool IsUsable() const { return usable; }
    void Use(const Matrix4& viewProjection) const;
    void SetModel(const Matrix4& model) const;
    /// The uniforms that take their values by name: all but the two matrices.
    std::span<const Uniform> Uniforms() const { return uniforms; }

private:
    void Compile(GLenum stage, const std::string& source) const;
    void Link() const;
    void FindUniforms();

    GLuint program = glCreateProgram();
    GLint modelLocation = -1;
    GLint viewProjectionLocation = -1;
    std::vector<Uniform> uniforms;
    bool usable = false;
};

} // namespace Velmora
