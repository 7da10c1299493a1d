/*
 * Keeps the component listed among the clips of Canvases from the moment it is enabled until it is
 * disabled.
 */
#include "engine/ui/graphics/RectMask2D.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Canvases.h"

namespace helvon {

void RectMask2D::OnEnable() {
    Canvases::Enter(&CanvasParts::clip, *this);
}

void RectMask2D::OnDisable() {
    Canvases::Leave(&CanvasParts::clip, *this);
}

REFLECT(RectMask2D, Component) {
    type.exported();
}

}  // namespace helvon
