/*
 * Sizes an object to a fixed shape against its parent's rectangle, one axis per call. Without a
 * mode, a parent, a positive ratio or a parent with some area, it leaves the object untouched.
 */
#include "engine/ui/layout/AspectRatioFitter.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace helvon {

void AspectRatioFitter::Arrange(int axis) {
    Transform& place = GetTransform();
    const Ref<Transform> parent = place.Parent();
    if (aspectMode == AspectMode::None || !parent || aspectRatio <= 0) return;
    const Vector2 room = parent->GetRect().Size();
    if (room.x <= 0 || room.y <= 0) return;
    const Vector2 byWidth{room.x, room.x / aspectRatio};
    const Vector2 byHeight{room.y * aspectRatio, room.y};
    // In a parent of 200 by 100 with ratio 1, the candidates are 200 by 200 and 100 by 100. The
    // first is too high, so FitInParent takes the second and EnvelopeParent the first.
    const bool widthDecides = (aspectMode == AspectMode::FitInParent) == (byWidth.y <= room.y);
    const Vector2 size = widthDecides ? byWidth : byHeight;
    // The anchors stretch it over the parent, so the pivot stays where the parent's would be.
    place.SetAnchorMin({});
    place.SetAnchorMax(Vector2::One());
    place.SetAnchoredPosition({});
    // Comes after the anchors, because SetSize corrects the size the object has at that moment.
    Layout::SetSize(place, axis, size[axis]);
}

REFLECT(AspectRatioFitter::AspectMode) {
    type.exported().values({"None", "FitInParent", "EnvelopeParent"});
}

REFLECT(AspectRatioFitter, LayoutController) {
    type.field("aspectMode", &AspectRatioFitter::aspectMode, Content | Lua)
        .field("aspectRatio", &AspectRatioFitter::aspectRatio, Content | Lua);
}

}  // namespace helvon
