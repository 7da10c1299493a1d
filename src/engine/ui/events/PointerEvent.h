#pragma once

// What a component implements to hear the pointer. An event goes to the nearest object, from the one hit upward, that
// has an enabled handler for it, and to every such handler on that object.

#include "engine/math/Vector.h"
#include "engine/reflect/Ref.h"

namespace helvon {

class SceneObject;

// Positions are screen pixels.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;  // Since the frame before.
    Vector2 pressPosition;
    Vector2 scrollDelta;
    bool dragging = false;
    Ref<SceneObject> hit;  // What lies under the pointer now.
};

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Also when a drag of another object, such as a list around the handler, takes the press away.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// This and the end of the drag go to the object that has the DragHandler.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// A press selects the nearest object with a SelectHandler, or none.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(const PointerEvent& event) = 0;
};

struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(const PointerEvent& event) = 0;
};

struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(const PointerEvent& event) = 0;
};

}  // namespace helvon
