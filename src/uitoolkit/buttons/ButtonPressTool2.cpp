/*
 * Times a press from pointer down by the shared lastInvokeTime. OnUpdate turns it into a hold once
 * more than interval has passed, and OnPointerUp takes a release before interval as a tap. The
 * count of releases runs beside this and does not depend on how long a press was.
 */
#include "uitoolkit/buttons/ButtonPressTool2.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"

namespace helvon {

void ButtonPressTool2::OnPointerDown(const PointerEvent&) {
    m_OnLongpress.Invoke();
    isPointDown = true;
    lastInvokeTime = Time::GameTime();
}

void ButtonPressTool2::OnUpdate() {
    if (!isPointDown || Time::GameTime() - lastInvokeTime <= interval) return;
    m_OnLongpress.Invoke();
    CallLua(mLuaFunction2);
    isPointDown = false;
}

void ButtonPressTool2::OnPointerUp(const PointerEvent&) {
    const float now = Time::GameTime();
    isPointDown = false;
    if (now - lastInvokeTime < interval) CallLua(mLuaFunction3);
    if (TotalCount == 0) {
        lastUpTime = now;
        TotalCount = 1;
    } else if (now - lastUpTime >= kSeriesGap) {
        TotalCount = 0;
    } else {
        ++TotalCount;
        lastUpTime = now;
        // With keepCount 2, releases at 5.0 and 5.4 seconds reach 2 and call the function; a third
        // at 5.8 calls it again, since reaching the count does not reset it.
        if (TotalCount >= keepCount) CallLua(mLuaFunction2);
    }
    TellGuide();
}

REFLECT(ButtonPressTool2, PressButton) {
    using Self = ButtonPressTool2;
    type.field("keepCount", &Self::keepCount, Content | Lua).event<&Self::m_OnLongpress>("m_OnLongpress");
}

}  // namespace helvon
