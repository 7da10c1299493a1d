/*
 * Builds a GL program from a shader's source and feeds it for each draw. The preludes declare the
 * inputs and engine uniforms, so a shader's body holds only its own declarations and main. After
 * linking, FindUniforms sorts what the program really uses into engine uniforms, textures and
 * material properties, and Use then sends the values; binding the textures is left to the caller.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/MeshBuffer.h"

namespace helvon {
namespace {

// The values are the locations in kVertexPrelude, and the two must change together.
enum Attribute { kPosition, kColor, kUv, kUv1, kNormal };

// Goes first in both stages, as GLSL allows nothing but blanks and comments before #version.
constexpr const char* kCommonPrelude = R"(#version 300 es
precision highp float;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform float u_time;
uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
uniform vec3 u_lightColor;
uniform vec3 u_lightDirection;
)";

// The closing #line makes the compiler's messages count lines from the shader's own body, not from
// the preludes.
constexpr const char* kVertexPrelude = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv1;
layout(location = 4) in vec3 a_normal;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_uv1;
#line 1
)";

constexpr const char* kFragmentPrelude = R"(
uniform highp sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_uv1;
out vec4 o_color;
#line 1
)";

// Multiplies the colour by its alpha, as the blending expects: (1, 0.5, 0, 0.5) becomes (0.5,
// 0.25, 0, 0.5).
constexpr const char* kUsualVertex = R"(
void main() {
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_uv = a_uv;
    v_uv1 = a_uv1;
})";

constexpr const char* kUsualFragment = "void main() { o_color = texture(_MainTex, v_uv) * v_color; }";

constexpr int kLongestText = 1024;

void Attach(GLuint program, GLenum stage, const char* prelude, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {kCommonPrelude, prelude, body};
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char message[kLongestText] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, kLongestText, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program. Doing so
    // before the throw leaves nothing behind when compilation fails.
    glDeleteShader(shader);
    if (!compiled) throw Error(message);
}

void Describe(Attribute attribute, int count, GLenum type, int stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    // The call also ties the attribute to the buffer bound at this moment.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source) {
    const GLuint program = program_.Get();
    Attach(program, GL_VERTEX_SHADER, kVertexPrelude, source.vertex.empty() ? kUsualVertex : source.vertex.c_str());
    Attach(program, GL_FRAGMENT_SHADER, kFragmentPrelude,
           source.fragment.empty() ? kUsualFragment : source.fragment.c_str());
    glLinkProgram(program);
    GLint linked = 0;
    char message[kLongestText] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, kLongestText, nullptr, message);
    if (!linked) throw Error(message);
    FindUniforms();
}

void GlProgram::FindUniforms() {
    const GLuint program = program_.Get();
    // glUniform1i below writes to the program in use. A uniform that the shader does not use gets
    // location -1, which GL ignores when it is set.
    glUseProgram(program);
    viewProjection_ = glGetUniformLocation(program, "u_viewProjection");
    model_ = glGetUniformLocation(program, "u_model");
    time_ = glGetUniformLocation(program, "u_time");
    cameraPosition_ = glGetUniformLocation(program, "u_cameraPosition");
    ambient_ = glGetUniformLocation(program, "u_ambient");
    lightColor_ = glGetUniformLocation(program, "u_lightColor");
    lightDirection_ = glGetUniformLocation(program, "u_lightDirection");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kLongestText] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, kLongestText, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program, name);
        if (type == GL_SAMPLER_2D) {
            // The unit is the number of textures found so far: the first sampler reads unit 0, the
            // second unit 1, so the index in textures_ is the unit.
            glUniform1i(location, Count(textures_));
            textures_.emplace_back(name);
        } else if (std::string_view(name).substr(0, 2) != "u_") {
            // The prefix "u_" is kept for the engine: a uniform in a shader's body with such a
            // name is never filled from the material.
            properties_.push_back({name, location, type});
        }
    }
}

void GlProgram::DescribeVertices(bool withNormals) {
    // Both layouts use the offsets of Vertex, so MeshVertex has to begin with the same fields;
    // only the stride and the normal differ.
    const int stride = withNormals ? sizeof(MeshVertex) : sizeof(Vertex);
    Describe(kPosition, 3, GL_FLOAT, stride, offsetof(Vertex, position));
    Describe(kColor, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, color));
    Describe(kUv, 2, GL_FLOAT, stride, offsetof(Vertex, uv));
    Describe(kUv1, 2, GL_FLOAT, stride, offsetof(Vertex, uv1));
    if (withNormals) Describe(kNormal, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
}

void GlProgram::Use(const Material& material, const DrawUniforms& uniforms) {
    glUseProgram(program_.Get());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, uniforms.viewProjection.m.data());
    glUniformMatrix4fv(model_, 1, GL_FALSE, uniforms.model.m.data());
    glUniform1f(time_, uniforms.time);
    const auto set = [](int location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); };
    set(cameraPosition_, uniforms.cameraPosition);
    set(ambient_, uniforms.ambient);
    set(lightColor_, uniforms.lightColor);
    set(lightDirection_, uniforms.lightDirection);
    for (const Property& property : properties_) {
        const auto [x, y, z, w] = material.GetVector(property.name);
        // The material gives four components for any property, and the uniform's type decides how
        // many are sent. Types not listed, such as matrices, keep their values.
        switch (property.type) {
            case GL_FLOAT: glUniform1f(property.location, x); break;
            case GL_FLOAT_VEC2: glUniform2f(property.location, x, y); break;
            case GL_FLOAT_VEC3: glUniform3f(property.location, x, y, z); break;
            case GL_FLOAT_VEC4: glUniform4f(property.location, x, y, z, w); break;
            default: break;
        }
    }
}

}  // namespace helvon
