/*
 * Shares a drag between an inner and an outer scroll view by enabling one and disabling the other.
 * Each drag event decides anew, so the drag can change hands midway, and its end enables both
 * again.
 */
#include "uitoolkit/pointer/NestedScrollRect.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"

namespace helvon {

void NestedScrollRect::OnCreate() {
    thisScrollRect = RequireComponent<ScrollRect>();
    // The search begins at the parent, so that it cannot return this object's own view.
    const Ref<Transform> parent = GetTransform().Parent();
    if (!anotherScrollRect && parent) anotherScrollRect = parent->GetComponentInParent<ScrollRect>();
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (anotherScrollRect) anotherScrollRect->OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
    if (!anotherScrollRect) return;
    anotherScrollRect->OnDrag(event);
    // A tie counts as vertical. A delta of (3, -5) is vertical too, and goes to the inner view if
    // that one scrolls up and down.
    const bool isVertical = std::abs(event.delta.y) >= std::abs(event.delta.x);
    thisScrollRect->SetEnabled(isVertical == thisIsUpAndDown);
    anotherScrollRect->SetEnabled(isVertical != thisIsUpAndDown);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!anotherScrollRect) return;
    anotherScrollRect->OnEndDrag(event);
    thisScrollRect->SetEnabled(true);
    anotherScrollRect->SetEnabled(true);
}

REFLECT(NestedScrollRect, Component) {
    type.field("anotherScrollRect", &NestedScrollRect::anotherScrollRect, Content | Lua)
        .field("thisIsUpAndDown", &NestedScrollRect::thisIsUpAndDown, Content | Lua);
}

}  // namespace helvon
