// The shaders of models: two bands of light and shade, optionally with a dark outline, and a see-through one for
// what stands between the camera and the player.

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

constexpr const char* kLitFragment = R"(
in vec3 v_normal;
in vec3 v_toCamera;
uniform vec4 _Color;
void main() {
    vec4 base = texture(_MainTex, v_uv) * v_color * vec4(_Color.rgb * _Color.a, _Color.a);
    vec3 normal = normalize(v_normal);
    float facing = dot(normal, -u_lightDirection);
    float band = facing > 0.35 ? 1.0 : facing > -0.1 ? 0.55 : 0.25;
    vec3 lit = base.rgb * min(vec3(1.0), u_ambient + u_lightColor * band);
    o_color = vec4(lit, base.a);
})";

// The outline is the model's own back, pushed out along its normals and drawn in one colour behind the model. The
// push grows with the distance from the camera, so that the line keeps its width on the screen: "_Outline" is about
// half a pixel for each thousandth, on a phone.
constexpr const char* kHullVertex = R"(
uniform float _Outline;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 normal = normalize(mat3(u_model) * a_normal);
    world.xyz += normal * _Outline * 0.5 * length(u_cameraPosition - world.xyz);
    gl_Position = u_viewProjection * world;
    v_color = a_color;
    v_uv = a_uv;
    v_uv1 = a_uv1;
})";

constexpr const char* kHullFragment = R"(
uniform vec4 _OutlineColor;
void main() {
    o_color = vec4(_OutlineColor.rgb, 1.0);
})";

constexpr RenderState kSolid{.blend = Blend::Opaque, .cull = Cull::Back, .depthWrite = true};
constexpr RenderState kSeeThrough{.blend = Blend::Alpha, .cull = Cull::Back, .depthWrite = false};
constexpr RenderState kHull{.blend = Blend::Opaque, .cull = Cull::Front, .depthWrite = true};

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
         .defaults = {{"_Color", {1, 1, 1, 1}}, {"_Outline", {0.005F}}, {"_OutlineColor", {0.1F, 0.07F, 0.1F, 1}}},
         .nextPass = "Toon/Outline Hull"}),
    Shader::Entry({.name = "Toon/Outline Hull",
                   .vertex = kHullVertex,
                   .fragment = kHullFragment,
                   .state = kHull,
                   .renderQueue = RenderQueue::kGeometry,
                   .defaults = {{"_Outline", {0.005F}}, {"_OutlineColor", {0.1F, 0.07F, 0.1F, 1}}}}),
    Shader::Entry({.name = "VexoShader/OcclusionTransparent",
                   .vertex = kLitVertex,
                   .fragment = kLitFragment,
                   .state = kSeeThrough,
                   .renderQueue = RenderQueue::kTransparent,
                   .defaults = {{"_Color", {1, 1, 1, 0.2F}}}}),
};

}  // namespace
}  // namespace helvon
