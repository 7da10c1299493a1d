#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

// Turns the pointer events of its object into callbacks. It takes every kind of event, set or not, so none of them
// reaches an object above it.
class EventTriggerListener : public Component,
                             public PointerClickHandler,
                             public PointerDownHandler,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public PointerUpHandler,
                             public SelectHandler,
                             public UpdateSelectedHandler,
                             public BeginDragHandler,
                             public DragHandler,
                             public ScrollHandler,
                             public EndDragHandler {
public:
    using VoidDelegate = std::function<void(Ref<SceneObject>)>;
    using VectorDelegate = std::function<void(Ref<SceneObject>, Vector2 delta)>;

    // Adds one if the object has none.
    static Ref<EventTriggerListener> Get(const SceneNode& node);

    void OnPointerClick(const PointerEvent&) override { Call(onClick); }
    void OnPointerDown(const PointerEvent&) override { Call(onDown); }
    void OnPointerEnter(const PointerEvent&) override { Call(onEnter); }
    void OnPointerExit(const PointerEvent&) override { Call(onExit); }
    void OnPointerUp(const PointerEvent&) override { Call(onUp); }
    void OnSelect(const PointerEvent&) override { Call(onSelect); }
    void OnUpdateSelected(const PointerEvent&) override { Call(onUpdateSelect); }
    void OnBeginDrag(const PointerEvent&) override { Call(onBeginDrag); }
    void OnDrag(const PointerEvent& event) override { Call(onDrag, event.delta); }
    void OnScroll(const PointerEvent& event) override { Call(onScroll, event.scrollDelta); }
    void OnEndDrag(const PointerEvent&) override { Call(onEndDrag); }

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onBeginDrag;
    VectorDelegate onDrag;
    VectorDelegate onScroll;
    VoidDelegate onEndDrag;

private:
    // They take a copy, because a callback may replace itself.
    void Call(VoidDelegate callback) const;
    void Call(VectorDelegate callback, Vector2 delta) const;
};

}  // namespace helvon
