/*
 * Turns an object toward its target once a frame and leaves its rotation alone while there is no
 * target.
 */
#include "presentation/camera/LookAt.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

void LookAt::OnUpdate() {
    if (target) GetTransform().LookAt(target->Position());
}

REFLECT(LookAt, Component) {
    type.field("target", &LookAt::target, Content | Lua);
}

REFLECT(FaceTo, LookAt) {
    type.method("SetTarget", &FaceTo::SetTarget, Lua);
}

}  // namespace helvon
