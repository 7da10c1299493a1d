/*
 * Destroys the whole object, not just this component, at the first check where game time has
 * reached mDelTime.
 */
#include "presentation/effects/WoundEffect.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace helvon {

void WoundEffect::DestroyImmediate() {
    // The namespace is spelled out because the member of the same name would hide the free
    // function.
    helvon::DestroyImmediate(Ref<SceneNode>(&GetObject()));
}

void WoundEffect::CheckDeadline() {
    if (Time::GameTime() >= mDelTime) DestroyImmediate();
}

REFLECT(WoundEffect, Component) {
    type.field("mDelTime", &WoundEffect::mDelTime, Content | Lua)
        .method("DestroyImmediate", &WoundEffect::DestroyImmediate, Lua)
        .method("FixedUpdate", &WoundEffect::CheckDeadline, Lua);
}

}  // namespace helvon
