#include "uitoolkit/buttons/ButtonPressTool.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"

namespace helvon {
namespace {

// The gap between repeats, by how long they have been coming.
float GapAfter(float totalTime, float gap) {
    if (totalTime >= 8) return ButtonPressTool::EIGHT_TO_AFTER;
    if (totalTime >= 5) return ButtonPressTool::FIVE_TO_SEVEN;
    if (totalTime >= 3) return ButtonPressTool::THREE_TO_FOUR;
    return gap;
}

}  // namespace

void ButtonPressTool::AddPressClick(Ref<SceneObject> go, LuaFunction luaF1, LuaFunction luaF2, LuaFunction luaF3,
                                    LuaTable luaT) {
    mObj = go;
    mLuaFunction1 = std::move(luaF1);
    mLuaFunction2 = std::move(luaF2);
    mLuaFunction3 = std::move(luaF3);
    mLuaTable = std::move(luaT);
}

void ButtonPressTool::CallLua(const LuaFunction& function) const {
    if (function) function.Call(mObj, mLuaTable);
}

void ButtonPressTool::OnPointerDown(const PointerEvent&) {
    CallLua(mLuaFunction1);
    isPointDown = true;
    lastInvokeTime = Time::GameTime();
    time = 0;
    totalTime = 0;
    pressGap = ONE_TO_TWO;
}

void ButtonPressTool::OnUpdate() {
    if (!isPointDown || Time::GameTime() - lastInvokeTime <= interval) return;
    time += Time::DeltaTime();
    totalTime += Time::DeltaTime();
    pressGap = GapAfter(totalTime, pressGap);
    if (time < pressGap) return;
    CallLua(mLuaFunction2);
    time = 0;
}

void ButtonPressTool::OnPointerUp(const PointerEvent&) {
    isPointDown = false;
    CallLua(mLuaFunction3);
    if (m_PressMethod) m_PressMethod();
}

REFLECT(ButtonPressTool, Component) {
    using Self = ButtonPressTool;
    type.field("interval", &Self::interval, Content | Lua)
        .method("AddPressClick", &Self::AddPressClick, Lua)
        .method("SetPointDown", &Self::SetPointDown, Lua)
        .extension(
            "AddNewbieGuideClick",
            [](Self& self, LuaFunction press) { self.AddNewbieGuideClick([press] { press.Call(); }); }, Lua)
        .extension(
            "OnPointerDown", [](Self& self) { self.OnPointerDown({}); }, Lua)
        .extension("OnPointerUp", [](Self& self) { self.OnPointerUp({}); }, Lua);
}

}  // namespace helvon
