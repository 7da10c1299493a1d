/*
 * Tracks whether a press that began on the control is still held, and shows it by tint and scale.
 * The pointer handlers, the enabling and SetInteractable all end in Show, which compares with
 * looksPressed_ so that the scale changes only when the look does.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace helvon {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (IsActiveAndEnabled()) Show(looksPressed_ && interactable);
}

bool Selectable::TakesInput() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectOn(*this).interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Remembers a press only if input was taken when it began. Leaving the control keeps held_, so
    // coming back with the pointer still down shows the press again.
    held_ = TakesInput();
    Show(held_);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    held_ = false;
    Show(false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    Show(held_);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    Show(false);
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    Show(false);
}

void Selectable::OnDisable() {
    held_ = false;
    Show(false);
}

void Selectable::Show(bool pressed) {
    if (targetGraphic) targetGraphic->SetTint(!interactable_ ? disabledColor : pressed ? pressedColor : Color::White());
    // The exchange must come first, so that the look is recorded even when no scaling is wanted.
    // It also keeps a second press from saving the squeezed scale as the resting one.
    if (std::exchange(looksPressed_, pressed) == pressed || pressedScale == 1) return;

    Transform& place = GetTransform();
    if (pressed) {
        restScale_ = place.LocalScale();
        // With a resting scale of 1 and a pressedScale of 0.9 the control goes to 0.9, and returns
        // to 1 only if it is still at 0.9.
        place.SetLocalScale(restScale_ * pressedScale);
    } else if (place.LocalScale() == restScale_ * pressedScale) {  // Otherwise someone else has taken the scale over.
        place.SetLocalScale(restScale_);
    }
}

REFLECT(Selectable, Component) {
    type.field("targetGraphic", &Selectable::targetGraphic, Content | Lua)
        .field("pressedColor", &Selectable::pressedColor, Content | Lua)
        .field("disabledColor", &Selectable::disabledColor, Content | Lua)
        .field("pressedScale", &Selectable::pressedScale, Content | Lua)
        .property("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable, Content | Lua);
}

}  // namespace helvon
