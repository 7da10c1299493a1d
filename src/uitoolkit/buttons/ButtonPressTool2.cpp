#include "uitoolkit/buttons/ButtonPressTool2.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"

namespace helvon {

void ButtonPressTool2::AddPressClick(Ref<SceneObject> go, LuaFunction luaF1, LuaFunction luaF2, LuaFunction luaF3,
                                     LuaTable luaT) {
    mObj = go;
    mLuaFunction1 = std::move(luaF1);
    mLuaFunction2 = std::move(luaF2);
    mLuaFunction3 = std::move(luaF3);
    mLuaTable = std::move(luaT);
}

void ButtonPressTool2::CallLua(const LuaFunction& function) const {
    if (function) function.Call(mObj, mLuaTable);
}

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
        if (TotalCount >= keepCount) CallLua(mLuaFunction2);
    }
    if (m_PressMethod) m_PressMethod();
}

REFLECT(ButtonPressTool2, Component) {
    using Self = ButtonPressTool2;
    type.field("interval", &Self::interval, Content | Lua)
        .field("keepCount", &Self::keepCount, Content | Lua)
        .event<&Self::m_OnLongpress>("m_OnLongpress")
        .method("AddPressClick", &Self::AddPressClick, Lua)
        .extension(
            "AddNewbieGuideClick",
            [](Self& self, LuaFunction press) { self.AddNewbieGuideClick([press] { press.Call(); }); }, Lua);
}

}  // namespace helvon
