/*
 * Keeps a table of shaders by name, which fills as Entry objects are constructed, the engine's own
 * among them. Lookups hand out shared pointers to the table's shaders, so those who find the same
 * name share one shader.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

// A static inside a function exists from its first use. Entries in other .cpp files may be
// constructed before this file's globals, and would otherwise write to a map that is not there
// yet.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> table;
    return table;
}

Shader::Entry Coloured(const char* name, RenderState state, int renderQueue) {
    // "_Color" is not premultiplied but the texel and the vertex colour are, so its rgb is
    // multiplied by its alpha first: white at alpha 0.5 scales all four channels by 0.5.
    return Shader::Entry({.name = name,
                          .fragment = R"(
        uniform vec4 _Color;
        void main() { o_color = texture(_MainTex, v_uv) * v_color * vec4(_Color.rgb * _Color.a, _Color.a); })",
                          .state = state,
                          .renderQueue = renderQueue,
                          .defaults = {{"_Color", {1, 1, 1, 1}}}});
}

// Fields left out keep the defaults of ShaderSource and RenderState. Of these, only the opaque one
// writes depth and drops back faces.
const Shader::Entry kBuiltIn[] = {
    Shader::Entry({.name = Shader::kInterface}),
    Shader::Entry({.name = Shader::kCutout, .fragment = R"(
        void main() {
            vec4 texel = texture(_MainTex, v_uv);
            if (texel.a < 0.5) discard;
            o_color = texel * v_color;
        })"}),
    Coloured(Shader::kTransparent, {}, RenderQueue::kTransparent),
    Coloured(Shader::kAdditive, {.blend = Blend::Additive}, RenderQueue::kTransparent),
    Coloured(Shader::kOpaque, {.blend = Blend::Opaque, .cull = Cull::Back, .depthWrite = true}, RenderQueue::kGeometry),
};

}  // namespace

Shader::Entry::Entry(ShaderSource source) {
    const auto shader = std::make_shared<Shader>(std::move(source));
    // A later entry of the same name takes the place of the earlier one in the table; whoever
    // holds the earlier one keeps it.
    Table()[shader->name] = shader;
}

Shader::Shader(ShaderSource source) : source_(std::move(source)) {
    name = source_.name;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : found->second;
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
    std::shared_ptr<Shader> shader = Find(name);
    if (!shader) throw Error("there is no shader \"{}\"", name);
    return shader;
}

REFLECT(Shader, Asset) {
    type.method("Find", &Shader::Find, Lua);
}

}  // namespace helvon
