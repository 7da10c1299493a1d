/*
 * Eases a ScrollRect towards a stored target position on each update, unless a drag is going on.
 * OnBeginDrag stops the easing through mIsDrag; OnEndDrag takes the nearest page as the new
 * target, lets the easing go on and reports the page. Lua can also set the pages, target, speed
 * and drag flag directly.
 */
#include "resources/panels/DragLuaBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/ScrollRect.h"
#include "shell/util/Util.h"

namespace helvon {

void DragLuaBehaviour::OnCreate() {
    mScrollRect = GetObject().GetComponent<ScrollRect>();
}

void DragLuaBehaviour::OnUpdate() {
    if (mIsDrag || !mScrollRect) return;
    const float p = mScrollRect->HorizontalNormalizedPosition();
    // The fraction is capped at 1 so that a long frame lands on the target instead of passing it:
    // a delta of 0.2 at speed 7 gives 1.4, taken as 1.
    const float t = std::min(Time::DeltaTime() * mHSpeed, 1.0F);
    mScrollRect->SetHorizontalNormalizedPosition(p + (mTargetStartPox - p) * t);
}

void DragLuaBehaviour::OnBeginDrag(const PointerEvent&) {
    mIsDrag = true;
}

void DragLuaBehaviour::OnEndDrag(const PointerEvent&) {
    // With no pages mIsDrag stays true, so OnUpdate leaves the view where the drag put it.
    if (mPageArray.empty()) return;
    if (!mScrollRect) throw Error("{}: DragLuaBehaviour needs a ScrollRect", GetObject().Path());
    mIsDrag = false;
    const float p = mScrollRect->HorizontalNormalizedPosition();
    size_t nearest = 0;
    for (size_t i = 1; i < mPageArray.size(); ++i) {
        // A tie keeps the lower page: with pages 0, 0.5 and 1, position 0.25 gives page 0 and
        // position 0.6 gives page 1.
        if (std::abs(mPageArray[i] - p) < std::abs(mPageArray[nearest] - p)) nearest = i;
    }
    mTargetStartPox = mPageArray[nearest];
    ReportPage(static_cast<int>(nearest));
}

void DragLuaBehaviour::ReportPage(int page) const {
    Util::CallMethod(mCallBackName, "OnEndDrag", {page});
}

void DragLuaBehaviour::SetRectPos(float pos) const {
    // This moves the view but not the target, so outside a drag OnUpdate eases it back to
    // mTargetStartPox.
    if (mScrollRect) mScrollRect->SetHorizontalNormalizedPosition(pos);
}

REFLECT(DragLuaBehaviour, Component) {
    using Self = DragLuaBehaviour;
    type.exported("Helvon")
        .field("mCallBackName", &Self::mCallBackName, Content | Lua)
        .field("mPageArray", &Self::mPageArray, Content)
        .field("mHSpeed", &Self::mHSpeed, Content)
        .extension(
            "OnBeginDrag", [](Self& self, const PointerEvent& event) { self.OnBeginDrag(event); }, Lua)
        .defaults(PointerEvent{})
        .extension(
            "OnEndDrag", [](Self& self, const PointerEvent& event) { self.OnEndDrag(event); }, Lua)
        .defaults(PointerEvent{})
        .method("AddPagePos", &Self::AddPagePos, Lua)
        .method("AddTargetPos", &Self::AddTargetPos, Lua)
        .method("SetIsDrag", &Self::SetIsDrag, Lua)
        .method("SetRectPos", &Self::SetRectPos, Lua)
        .method("SetSpeed", &Self::SetSpeed, Lua);
}

REFLECT(ADragLuaBehaviour, DragLuaBehaviour) {}

}  // namespace helvon
