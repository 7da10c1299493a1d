/*
 * Carries out the painter's requests as GL calls: viewport and scissor, render state, clears,
 * materials and streamed triangles. Programs and samplers are made on first use and kept, with the
 * shader and the two sampling choices as their keys. A streamed draw needs the state set, then Use
 * for the program and its textures, and Stream before DrawStreamed, which draws from whatever
 * vertex array is bound.
 */
#include "engine/render/gl/GlDevice.h"

#include <GLES3/gl3.h>

#include "engine/core/Guard.h"

namespace helvon {
namespace {

// In the order of the enumerations.
constexpr GLenum kComparisons[] = {GL_ALWAYS, GL_NEVER,    GL_LESS,   GL_LEQUAL,
                                   GL_EQUAL,  GL_NOTEQUAL, GL_GEQUAL, GL_GREATER};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
constexpr GLuint kAllStencilBits = 0xFF;

void Enable(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// Rounds the edges, not the size, so that rectangles that touch still touch in pixels: x 0.4 with
// width 10.4 ends at 10.8, which gives x 0 and width 11, and a neighbour starting at 10.8 starts
// at 11. The clamp keeps huge values within an int, and a negative size becomes 0, which GL would
// otherwise reject.
void PassRect(const Rect& area, void (*function)(GLint, GLint, GLsizei, GLsizei)) {
    const auto round = [](float value) { return RoundToInt(Clamp(value, -1e6F, 1e6F)); };
    const int x = round(area.x);
    const int y = round(area.y);
    function(x, y, std::max(0, round(area.Max().x) - x), std::max(0, round(area.Max().y) - y));
}

// Expects colours already multiplied by their alpha, hence GL_ONE for the source. Multiply gives
// source * target + target * (1 - alpha): half-transparent white arrives as 0.5, and a target of
// 0.8 stays 0.4 + 0.4 = 0.8.
void SetBlend(Blend blend) {
    Enable(GL_BLEND, blend != Blend::Opaque);
    glBlendFunc(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE,
                blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetColorWrite(bool write) {
    glColorMask(write, write, write, write);
}

}  // namespace

void GlDevice::SetViewport(const Rect& area) {
    PassRect(area, glViewport);
}

void GlDevice::SetScissor(const std::optional<Rect>& area) {
    Enable(GL_SCISSOR_TEST, area.has_value());
    if (area) PassRect(*area, glScissor);
}

void GlDevice::SetState(const RenderState& state) {
    SetBlend(state.blend);
    SetColorWrite(state.colorWrite);

    Enable(GL_CULL_FACE, state.cull != Cull::Off);
    glFrontFace(GL_CW);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);

    // GL writes no depth while the test is off, so a state that writes but accepts everything
    // still needs it on.
    Enable(GL_DEPTH_TEST, state.depthWrite || state.depthTest != Comparison::Always);
    glDepthFunc(kComparisons[static_cast<int>(state.depthTest)]);
    glDepthMask(state.depthWrite);

    Enable(GL_STENCIL_TEST, state.stencil != Stencil{});
    glStencilFunc(kComparisons[static_cast<int>(state.stencil.comparison)], state.stencil.reference, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, kStencilOps[static_cast<int>(state.stencil.pass)]);
}

void GlDevice::ClearColor(Color color, const std::optional<Rect>& area) {
    SetScissor(area);
    SetColorWrite(true);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::ClearDepth() {
    SetScissor(std::nullopt);
    // The depth mask applies to glClear too, so a preceding state without depth writes would leave
    // the old depths in place.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlDevice::ClearStencil() {
    SetScissor(std::nullopt);
    glClear(GL_STENCIL_BUFFER_BIT);
}

GlProgram* GlDevice::ProgramFor(const std::shared_ptr<Shader>& shader) {
    const auto [entry, isNew] = programs_.try_emplace(shader);
    // The entry stays null if the compilation fails, so later draws get null at once and neither
    // compile nor log again.
    if (isNew) {
        Guard([&] { entry->second = std::make_unique<GlProgram>(shader->Source()); },
              [&] { return "the shader " + shader->name; });
    }
    return entry->second.get();
}

bool GlDevice::Use(const Material& material, const std::shared_ptr<Shader>& shader, Texture* mainTexture,
                   bool usesMipmaps, const DrawUniforms& uniforms) {
    GlProgram* program = ProgramFor(shader);
    if (!program) return false;
    program->Use(material, uniforms);
    int unit = 0;
    for (const std::string& property : program->Textures()) {
        Texture* texture =
            mainTexture && property == Material::kMainTexture ? mainTexture : material.GetTexture(property).get();
        // Units count up in the order of Textures(), the order in which the program numbered its
        // samplers. White stands in for a missing texture because multiplying by it changes
        // nothing; it is bound without mipmaps.
        Bind(texture ? *texture : white_, unit++, texture && usesMipmaps);
    }
    return true;
}

void GlDevice::Bind(Texture& texture, int unit, bool usesMipmaps) {
    GlName& sampler = samplers_[texture.repeats][usesMipmaps].name;
    if (!sampler.Exists()) {
        const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_WRAP_T, wrap);
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_MIN_FILTER, usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, sampler.Get());
    texture.Bind(usesMipmaps);
}

void GlDevice::Stream(std::span<const Vertex> vertices) {
    // Asked before Get(), which makes the array. The array remembers its buffer and layout, so
    // they are described once for each context.
    const bool isNew = !streamArray_.Exists();
    glBindVertexArray(streamArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    if (isNew) GlProgram::DescribeVertices(false);
}

void GlDevice::DrawStreamed(size_t first, size_t count) {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace helvon
