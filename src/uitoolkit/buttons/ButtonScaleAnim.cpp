/*
 * Passes pointer down and up on to the "Animator" component of the same object, through a SetBool
 * call made by name. OnCreate looks that component up once and disables it. Without one, a press
 * and its release log an error each.
 */
#include "uitoolkit/buttons/ButtonScaleAnim.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

void ButtonScaleAnim::OnCreate() {
    // The controller belongs to the animation system, which this component knows only by its name.
    if (const Type* controller = Registry::Find("Animator")) anim = GetObject().GetComponent(*controller);
    if (anim) anim->SetEnabled(false);
}

void ButtonScaleAnim::SetDown(bool isDown) const {
    if (!anim) return Log::Error("没有动画组件Animator");
    // Receive takes the arguments boxed, in the order SetBool expects: the flag's name, then its
    // value.
    const Value arguments[] = {Box(std::string("ButtonDown")), Box(isDown)};
    anim->Receive("SetBool", arguments);
}

REFLECT(ButtonScaleAnim, Component) {
    type.extension(
            "OnPointerDown", [](ButtonScaleAnim& self, const PointerEvent& event) { self.OnPointerDown(event); }, Lua)
        .defaults(PointerEvent{})
        .extension(
            "OnPointerUp", [](ButtonScaleAnim& self, const PointerEvent& event) { self.OnPointerUp(event); }, Lua)
        .defaults(PointerEvent{});
}

}  // namespace helvon
