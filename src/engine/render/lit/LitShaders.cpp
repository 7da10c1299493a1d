// The shaders of models: two bands of light and shade, optionally with a dark rim, and a see-through one for what
// stands between the camera and the player.

#include "engine/render/Shader.h"

namespace helvon {
namespace {

constexpr const char* kLitVertex = R"(
out vec3 v_normal;
out vec3 v_toCamera;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    gl_Position = u_viewProjection * world;
    v_normal = mat3(u_model) * a_normal;
    v_toCamera = u_cameraPosition - world.xyz;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_uv = a_uv;
    v_uv1 = a_uv1;
})";

// The rim takes the fragments whose surface turns away from the camera by more than the outline allows.
constexpr const char* kLitFragment = R"(
in vec3 v_normal;
in vec3 v_toCamera;
uniform vec4 _Color;
uniform float _Outline;
uniform vec4 _OutlineColor;
void main() {
    vec4 base = texture(_MainTex, v_uv) * v_color * vec4(_Color.rgb * _Color.a, _Color.a);
    vec3 normal = normalize(v_normal);
    float facing = dot(normal, -u_lightDirection);
    float band = facing > 0.35 ? 1.0 : facing > -0.1 ? 0.55 : 0.25;
    vec3 lit = base.rgb * min(vec3(1.0), u_ambient + u_lightColor * band);
    float edge = 1.0 - abs(dot(normal, normalize(v_toCamera)));
    if (_Outline > 0.0 && edge > 1.0 - min(0.5, _Outline * 40.0)) lit = _OutlineColor.rgb * base.a;
    o_color = vec4(lit, base.a);
})";

constexpr RenderState kSolid{.blend = Blend::Opaque, .cull = Cull::Back, .depthWrite = true};
constexpr RenderState kSeeThrough{.blend = Blend::Alpha, .cull = Cull::Back, .depthWrite = false};

const Shader::Entry kLitShaders[] = {
    Shader::Entry({.name = "Toon/Lit",
                   .vertex = kLitVertex,
                   .fragment = kLitFragment,
                   .state = kSolid,
                   .renderQueue = RenderQueue::kGeometry,
                   .defaults = {{"_Color", {1, 1, 1, 1}}}}),
    Shader::Entry(
        {.name = "Toon/Lit Outline",
         .vertex = kLitVertex,
         .fragment = kLitFragment,
         .state = kSolid,
         .renderQueue = RenderQueue::kGeometry,
         .defaults = {{"_Color", {1, 1, 1, 1}}, {"_Outline", {0.005F}}, {"_OutlineColor", {0.1F, 0.07F, 0.1F, 1}}}}),
    Shader::Entry({.name = "VexoShader/OcclusionTransparent",
                   .vertex = kLitVertex,
                   .fragment = kLitFragment,
                   .state = kSeeThrough,
                   .renderQueue = RenderQueue::kTransparent,
                   .defaults = {{"_Color", {1, 1, 1, 0.2F}}}}),
};

}  // namespace
}  // namespace helvon
