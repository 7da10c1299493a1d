/*
 * Keeps the component listed among the masks of Canvases from the moment it is enabled until it is
 * disabled.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Canvases.h"

namespace helvon {

void Mask::OnEnable() {
    Canvases::Enter(&CanvasParts::mask, *this);
}

void Mask::OnDisable() {
    Canvases::Leave(&CanvasParts::mask, *this);
}

REFLECT(Mask, Component) {
    type.field("showMaskGraphic", &Mask::showMaskGraphic, Content | Lua);
}

}  // namespace helvon
