/*
 * Shows an image through a shader of its own. A new material goes onto the Image beside the
 * component at creation and at each enabling, and Submit copies the radius, the grey switch and
 * the five sector switches into it. The setters end in Submit, but a field written directly has no
 * effect until Submit is called. ModifyMesh supplies the coordinates from which the shader finds
 * radius and sector.
 */
#include "uitoolkit/effects/CustomStencil.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"

namespace helvon {
namespace {

constexpr const char* kStencilShader = "Stencil/Custom";

// The atan takes x before y, so the angle starts at the top and runs clockwise, and fract wraps
// the negative angles of the left half. An offset of (-0.5, 0) gives -0.25, wrapped to 0.75, so
// sector is 3.75 and the fourth switch decides.
const Shader::Entry kShader({.name = kStencilShader, .fragment = R"(
    uniform float _StencilRadius, _GrayOn;
    uniform float _StencilOnOff1, _StencilOnOff2, _StencilOnOff3, _StencilOnOff4, _StencilOnOff5;
    void main() {
        vec4 color = texture(_MainTex, v_uv) * v_color;
        color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), _GrayOn);

        vec2 offset = v_uv1 - 0.5;
        float sector = 5.0 * fract(atan(offset.x, offset.y) / 6.2831853);
        float isOn = sector < 1.0 ? _StencilOnOff1 : sector < 2.0 ? _StencilOnOff2 : sector < 3.0 ? _StencilOnOff3
                   : sector < 4.0 ? _StencilOnOff4 : _StencilOnOff5;
        color.rgb *= mix(0.35, 1.0, isOn);

        float radius = length(offset);
        o_color = color * (1.0 - smoothstep(_StencilRadius - fwidth(radius), _StencilRadius, radius));
    })"});

}  // namespace

void CustomStencil::OnEnable() {
    MeshEffect::OnEnable();
    MakeMaterial();
}

void CustomStencil::MakeMaterial() {
    _material = std::make_shared<Material>(kStencilShader);
    RequireComponent<Image>().SetMaterial(_material);
    Submit();
}

void CustomStencil::Submit() {
    // The fields keep their values without a material, and MakeMaterial submits them once there is
    // one.
    if (!_material) return;
    _material->SetFloat("_StencilRadius", _stencilRadius);
    _material->SetFloat("_GrayOn", _grayOn ? 1 : 0);
    for (int i = 0; i < Count(_stencilOnOff); ++i) {
        _material->SetFloat(fmt::format("_StencilOnOff{}", i + 1), _stencilOnOff[i] ? 1 : 0);
    }
}

void CustomStencil::SetAllStencilOn(bool isOn) {
    SetStencilOnByCount(isOn ? 0 : Count(_stencilOnOff));
}

// A count of 2 switches on the first two sectors; 0 or less switches on none, 5 or more all.
void CustomStencil::SetStencilOnByCount(int count) {
    for (int i = 0; i < Count(_stencilOnOff); ++i) _stencilOnOff[i] = i < count;
    Submit();
}

void CustomStencil::SetGrayMod(bool isOn) {
    _grayOn = isOn;
    Submit();
}

void CustomStencil::ModifyMesh(Vertices& vertices) {
    const Rect rect = GetTransform().GetRect();
    for (Vertex& vertex : vertices) {
        // In a rectangle from -50 to 50, a vertex at 25 gets 0.75.
        for (const int axis : {0, 1})
            vertex.uv1[axis] = InverseLerp(rect.Min()[axis], rect.Max()[axis], vertex.position[axis]);
    }
}

REFLECT(CustomStencil, MeshEffect) {
    type.field("_stencilRadius", &CustomStencil::_stencilRadius, Content | Lua)
        .field("_grayOn", &CustomStencil::_grayOn, Content | Lua)
        .field("_stencilOnOff", &CustomStencil::_stencilOnOff, Content | Lua)
        .method("Submit", &CustomStencil::Submit, Lua)
        .method("SetAllStencilOn", &CustomStencil::SetAllStencilOn, Lua)
        .method("SetStencilOnByCount", &CustomStencil::SetStencilOnByCount, Lua)
        .method("SetGrayMod", &CustomStencil::SetGrayMod, Lua);
}

}  // namespace helvon
