/*
 * Passes each event on to the callback of its kind, if one is set, together with the listener's
 * own object. A handler names its callback, and the callback's type picks the Call overload: drag
 * and scroll carry a vector, the others the object alone.
 */
#include "uitoolkit/pointer/EventTriggerListener.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

// Callers that ask for the same object share one listener, so setting onClick a second time
// replaces the first callback.
Ref<EventTriggerListener> EventTriggerListener::Get(const SceneNode& node) {
    return node.GetObject().GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::Call(VoidDelegate callback) const {
    // Calling an empty std::function throws, so an unset callback has to be passed over.
    if (callback) callback(GetObject());
}

void EventTriggerListener::Call(VectorDelegate callback, Vector2 delta) const {
    if (callback) callback(GetObject(), delta);
}

REFLECT(EventTriggerListener, Component) {
    using Self = EventTriggerListener;
    // Lua can set the callbacks and also call the handlers itself, which runs the same callbacks.
    type.method("Get", &Self::Get, Lua)
        .field("onClick", &Self::onClick, Lua)
        .field("onDown", &Self::onDown, Lua)
        .field("onEnter", &Self::onEnter, Lua)
        .field("onExit", &Self::onExit, Lua)
        .field("onUp", &Self::onUp, Lua)
        .field("onSelect", &Self::onSelect, Lua)
        .field("onUpdateSelect", &Self::onUpdateSelect, Lua)
        .field("onBeginDrag", &Self::onBeginDrag, Lua)
        .field("onDrag", &Self::onDrag, Lua)
        .field("onScroll", &Self::onScroll, Lua)
        .field("onEndDrag", &Self::onEndDrag, Lua)
        .method("OnPointerClick", &Self::OnPointerClick, Lua)
        .method("OnPointerDown", &Self::OnPointerDown, Lua)
        .method("OnPointerEnter", &Self::OnPointerEnter, Lua)
        .method("OnPointerExit", &Self::OnPointerExit, Lua)
        .method("OnPointerUp", &Self::OnPointerUp, Lua)
        .method("OnSelect", &Self::OnSelect, Lua)
        .method("OnUpdateSelected", &Self::OnUpdateSelected, Lua)
        .method("OnBeginDrag", &Self::OnBeginDrag, Lua)
        .method("OnDrag", &Self::OnDrag, Lua)
        .method("OnScroll", &Self::OnScroll, Lua)
        .method("OnEndDrag", &Self::OnEndDrag, Lua);
}

}  // namespace helvon
