/*
 * Picks the directional light that the lit shaders see, searching the enabled lights anew at each
 * call, and falls back to a fixed dim light.
 */
#include "engine/render/lit/Lighting.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/lit/Light.h"

namespace helvon {
namespace {

constexpr Vector3 kDimColor{0.5F, 0.5F, 0.5F};
constexpr Vector3 kDimDirection{0.3F, -0.8F, 0.5F};

}  // namespace

const Light* Lighting::Sun() const {
    for (const Light* light : lights_) {
        if (light->type == LightType::Directional) return light;
    }
    return nullptr;
}

Vector3 Lighting::SunColor() const {
    const Light* sun = Sun();
    if (!sun) return kDimColor;
    return Vector3{sun->color.r, sun->color.g, sun->color.b} * sun->intensity;
}

Vector3 Lighting::SunDirection() const {
    const Light* sun = Sun();
    // The fallback is not quite of unit length (its squares add up to 0.98), so it is normalised.
    return sun ? sun->Direction() : kDimDirection.Normalized();
}

REFLECT(RenderSettings) {
    type.property("ambientLight", &RenderSettings::AmbientLight, &RenderSettings::SetAmbientLight, Lua);
}

}  // namespace helvon
