/*
 * Passes each drag step to the base scroll view first and then to the Lua listener, which
 * therefore sees the view after it has reacted. The end of a drag is also raised as onEndDrag, the
 * event from which ZuLoopDrag starts its settling time.
 */
#include "uitoolkit/lists/ZuScrollRect.h"

#include "engine/core/Guard.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

void ReportingScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    mOnBeginDrag.Call(GetObject());
}

void ReportingScrollRect::OnDrag(const PointerEvent& event) {
    ScrollRect::OnDrag(event);
    mOnDrag.Call(GetObject(), event.delta);
}

void ReportingScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    // The guard covers the Lua call alone, so that an error in the script does not keep onEndDrag
    // from its listeners.
    Guard([this] { mOnEndDrag.Call(GetObject()); }, [this] { return Path(); });
    onEndDrag.Invoke({});
}

void ReportingScrollRect::OnScroll(const PointerEvent& event) {
    // Calling ScrollRect::OnScroll here would make the wheel move the view.
    mOnScroll.Call(GetObject(), event.scrollDelta);
}

REFLECT(ReportingScrollRect, ScrollRect) {}

REFLECT(ZuScrollRect, ReportingScrollRect) {
    type.event<&ZuScrollRect::onEndDrag>("onEndDrag")
        .method("AddOnBeginDragListener", &ZuScrollRect::AddOnBeginDragListener, Lua)
        .method("AddOnDragListener", &ZuScrollRect::AddOnDragListener, Lua)
        .method("AddOnEndDragListener", &ZuScrollRect::AddOnEndDragListener, Lua)
        .method("AddOnScrollListener", &ZuScrollRect::AddOnScrollListener, Lua);
}

// The twin is set up in content alone: Lua has no way to it.
REFLECT(ZuScrollRect2, ReportingScrollRect) {
    type.event<&ZuScrollRect2::onEndDrag>("onEndDrag", Content);
}

}  // namespace helvon
