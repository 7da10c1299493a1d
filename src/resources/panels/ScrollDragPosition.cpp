/*
 * Glides the strip's x towards mTargetStartPox in OnUpdate, except while a drag is under way. A
 * finished drag or a button click moves `index` and the target together, one page at a time, then
 * calls Lua, and the strip follows over the next frames. Higher pages have a lower target x.
 */
#include "resources/panels/ScrollDragPosition.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"

namespace helvon {

Transform& ScrollDragPosition::Strip() const {
    if (!contanier) throw Error("{}: ScrollDragPosition has no contanier", GetObject().Path());
    return *contanier;
}

void ScrollDragPosition::OnUpdate() {
    if (mIsDrag || !contanier) return;
    const Vector2 at = contanier->AnchoredPosition();
    // In a frame of 0.02 s, t is 0.14, so a strip at 0 with its target at -720 moves to -100.8.
    // The cap at 1 makes a long frame land on the target instead of passing it.
    const float t = std::min(Time::DeltaTime() * mHSpeed, 1.0F);
    contanier->SetAnchoredPosition({at.x + (mTargetStartPox - at.x) * t, at.y});
}

void ScrollDragPosition::OnBeginDrag(const PointerEvent&) {
    mIsDrag = true;
}

void ScrollDragPosition::OnEndDrag(const PointerEvent&) {
    if (mMax == 0) return;
    mIsDrag = false;
    const float x = Strip().AnchoredPosition().x;
    // From a target of 0, ending at -200 turns page 1 into 2 and puts the target at -720, if mMax
    // allows. Ending at exactly -180 keeps the page, and the strip glides back.
    if (x < mTargetStartPox - kSwipe) {
        if (index < mMax) {
            ++index;
            mTargetStartPox -= kPageWidth;
        }
    } else if (x > mTargetStartPox + kSwipe && index > 1) {
        --index;
        mTargetStartPox += kPageWidth;
    }
    mLuaFunction.Call(index);
}

// Does not move the strip or call Lua; OnUpdate glides to the new target.
void ScrollDragPosition::SetStartPos(float x, int mindex) {
    mTargetStartPox = x;
    index = mindex;
}

void ScrollDragPosition::ClickLeft() {
    // Without this OnUpdate would go on holding the strip still.
    mIsDrag = false;
    --index;
    mTargetStartPox += kPageWidth;
    mLuaFunction.Call(index);
}

void ScrollDragPosition::ClickRight() {
    mIsDrag = false;
    ++index;
    mTargetStartPox -= kPageWidth;
    mLuaFunction.Call(index);
}

REFLECT(ScrollDragPosition, Component) {
    using Self = ScrollDragPosition;
    type.exported("Helvon")
        .field("contanier", &Self::contanier, Content | Lua)
        .field("mCallBackName", &Self::mCallBackName, Content | Lua)
        .field("startPos", &Self::startPos, Content | Lua)
        .field("ItemWidth", &Self::ItemWidth, Content | Lua)
        .extension(
            "OnBeginDrag", [](Self& self, const PointerEvent& event) { self.OnBeginDrag(event); }, Lua)
        .defaults(PointerEvent{})
        .extension(
            "OnEndDrag", [](Self& self, const PointerEvent& event) { self.OnEndDrag(event); }, Lua)
        .defaults(PointerEvent{})
        .method("SetStartPos", &Self::SetStartPos, Lua)
        .method("SetMaxCount", &Self::SetMaxCount, Lua)
        .method("AddPagePos", &Self::AddPagePos, Lua)
        .method("AddCallBack", &Self::AddCallBack, Lua)
        .method("ClickLeft", &Self::ClickLeft, Content | Lua)
        .method("ClickRight", &Self::ClickRight, Content | Lua);
}

}  // namespace helvon
