#pragma once

// Shaders are found by name. Any folder adds its own to the table from a .cpp file:
//
//     const Shader::Entry kGrey({.name = "Interface/Grey", .fragment = R"(
//         void main() { vec4 c = texture(_MainTex, v_uv) * v_color; o_color = vec4(vec3(c.g), c.a); })"});
//
// The sources are GLSL ES 3.0 without the version line. These are declared for them:
//     both       u_viewProjection, u_model, u_time (game seconds), v_color, v_uv, v_uv1,
//                u_cameraPosition, u_ambient, u_lightColor, u_lightDirection (where the one light shines)
//     vertex     a_position, a_color (not premultiplied), a_uv, a_uv1, a_normal
//     fragment   _MainTex, o_color; texels, v_color and o_color are premultiplied
// Any other uniform (float, vec2 to vec4, sampler2D) takes the material's property of the same name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

#include "engine/math/Vector.h"
#include "engine/render/RenderState.h"

namespace helvon {

struct ShaderSource {
    std::string name;
    std::string vertex;    // Empty for the usual one, which places the vertex and hands on colour and coordinates.
    std::string fragment;  // Empty for the usual one: the texture times the vertex colour.
    RenderState state;
    int renderQueue = RenderQueue::kTransparent;
    std::vector<std::pair<std::string, Vector4>> defaults;  // A float is the x.
    // A shader drawn over a mesh after this one, with the same material and its own state: an outline, say.
    std::string nextPass;
};

class Shader : public Asset {
public:
    // The engine's own. All but the first and the cut-out multiply by the property "_Color".
    static constexpr const char* kInterface = "Interface";
    static constexpr const char* kCutout = "Interface/Cutout";
    static constexpr const char* kTransparent = "Transparent";
    static constexpr const char* kAdditive = "Additive";
    static constexpr const char* kOpaque = "Opaque";

    struct Entry {
        explicit Entry(ShaderSource source);
    };

    explicit Shader(ShaderSource source);

    // Null for an unknown name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Throws for an unknown name.
    static std::shared_ptr<Shader> Require(std::string_view name);

    const ShaderSource& Source() const { return source_; }

private:
    ShaderSource source_;
};

}  // namespace helvon
