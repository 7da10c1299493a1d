/*
 * Enters a light in the current world's Lighting while it is enabled and takes it out when
 * disabled, and describes its type, colour and intensity to content and Lua.
 */
#include "engine/render/lit/Light.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/lit/Lighting.h"
#include "engine/scene/Transform.h"

namespace helvon {

Vector3 Light::Direction() const {
    return GetTransform().Forward();
}

void Light::OnEnable() {
    Lighting::Current().Add(*this);
}

void Light::OnDisable() {
    Lighting::Current().Remove(*this);
}

REFLECT(LightType) {
    type.values({"Spot", "Directional", "Point"}).exported();
}

REFLECT(Light, Component) {
    type.field("type", &Light::type, Content | Lua)
        .field("color", &Light::color, Content | Lua)
        .field("intensity", &Light::intensity, Content | Lua);
}

}  // namespace helvon
