/*
 * Turns one shader text into a linked program: the text is read with its includes pasted in,
 * compiled once for each stage behind a shared header, linked, and then asked for its uniforms. A
 * failed stage or link throws DataError, which the constructor catches and logs, so that `usable`
 * stays false. When drawing, Use comes before SetModel, since OpenGL sets uniforms on the program
 * in use.
 */
#include "Platform/Backends/Gles/GlProgram.h"

#include <sstream>

#include "Platform/Core/Log.h"
#include "Platform/Core/Resources.h"

namespace Velmora {
namespace {

constexpr std::string_view IncludeOpening = "#include \"";
constexpr int LongestReport = 2048;

// Calls itself for each include, with names counted from Shaders/ and not from the including file.
// In `#include "Common.glsl"` the opening takes 10 characters and the last quote is at 21, which
// leaves 11 for the name. Files must not include each other in a circle.
std::string ReadWithIncludes(const std::string& file) {
    std::istringstream lines(Resources::ReadText("Shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(IncludeOpening))
            line = ReadWithIncludes(line.substr(IncludeOpening.size(), line.rfind('"') - IncludeOpening.size()));
        source += line + '\n';
    }
    return source;
}

} // namespace

GlProgram::GlProgram(const std::string& shader, int quality, int spotCount) {
    try {
        // GLSL ES wants #version on the very first line, so the header leads and VERTEX is defined
        // after it.
        const std::string header = fmt::format(
            "#version 300 es\n#define QUALITY {}\n#define SPOT_COUNT {}\nprecision highp float;\n", quality, spotCount);
        const std::string body = ReadWithIncludes(shader + ".glsl");
        Compile(GL_VERTEX_SHADER, header + "#define VERTEX\n" + body);
        Compile(GL_FRAGMENT_SHADER, header + body);
        Link();
        FindUniforms();
        usable = true;
    } catch (const DataError& failure) {
        Log::Error("[GlProgram] The shader \"{}\" cannot be used: {}", shader, failure.what());
    }
}

void GlProgram::Compile(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on with the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char report[LongestReport] = {};
        glGetShaderInfoLog(shader, LongestReport, nullptr, report);
        throw DataError(report);
    }
}

void GlProgram::Link() const {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char report[LongestReport] = {};
        glGetProgramInfoLog(program, LongestReport, nullptr, report);
        throw DataError(report);
    }
}

void GlProgram::FindUniforms() {
    // A matrix that the shader does not use gets -1, and OpenGL ignores values set there.
    modelLocation = glGetUniformLocation(program, "_Model");
    viewProjectionLocation = glGetUniformLocation(program, "_ViewProjection");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[128] = {};
        GLint length = 0;
        GLenum type = GL_NONE;
        glGetActiveUniform(program, index, sizeof name, nullptr, &length, &type, name);
        // Goes by type and not by name: no mat4 is listed, whatever it is called.
        if (type != GL_FLOAT_MAT4)
            uniforms.push_back({name, glGetUniformLocation(program, name), type});
    }
}

void GlProgram::Use(const Matrix4& viewProjection) const {
    glUseProgram(program);
    glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, &viewProjection[0][0]);
}

void GlProgram::SetModel(const Matrix4& model) const {
    glUniformMatrix4fv(modelLocation, 1, GL_FALSE, &model[0][0]);
}

} // namespace Velmora
