/*
 * Raises onClick for a pointer click while the control takes input, and reflects the event.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

void Button::OnPointerClick(const PointerEvent&) {
    if (TakesInput()) onClick.Invoke();
}

REFLECT(Button, Selectable) {
    type.event<&Button::onClick>("onClick");
}

}  // namespace helvon
