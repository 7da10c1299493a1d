#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "script/LuaFunction.h"

namespace helvon {

// A scroll view that tells Lua of its drags. The wheel does not move it: only the Lua function hears that.
class ReportingScrollRect : public ScrollRect {
public:
    void AddOnBeginDragListener(LuaFunction listener) { mOnBeginDrag = std::move(listener); }
    void AddOnDragListener(LuaFunction listener) { mOnDrag = std::move(listener); }
    void AddOnEndDragListener(LuaFunction listener) { mOnEndDrag = std::move(listener); }
    void AddOnScrollListener(LuaFunction listener) { mOnScroll = std::move(listener); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    // Always with (0, 0).
    WiredEvent<Vector2> onEndDrag;

private:
    LuaFunction mOnBeginDrag;
    LuaFunction mOnDrag;
    LuaFunction mOnEndDrag;
    LuaFunction mOnScroll;
};

class ZuScrollRect : public ReportingScrollRect {};

// The same, for content only.
class ZuScrollRect2 : public ReportingScrollRect {};

}  // namespace helvon
