#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

class ScrollRect;

// On a scroll view inside another: a drag moves whichever of the two scrolls in its direction. Without an outer view,
// the inner one scrolls alone.
class NestedScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<ScrollRect> anotherScrollRect;  // The nearest one above, unless content names another.
    bool thisIsUpAndDown = true;

private:
    void OnCreate() override;

    Ref<ScrollRect> thisScrollRect;
};

}  // namespace helvon
