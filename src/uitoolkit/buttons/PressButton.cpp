/*
 * Keeps what a press reports to and makes the calls for the buttons derived from it. AddPressClick
 * stores the functions with their object and table, and CallLua hands the same two to whichever
 * function the button picks.
 */
#include "uitoolkit/buttons/PressButton.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

void PressButton::AddPressClick(Ref<SceneObject> go, LuaFunction luaF1, LuaFunction luaF2, LuaFunction luaF3,
                                LuaTable luaT) {
    // A second call replaces all that the first one set, so one target is kept at a time.
    mObj = go;
    mLuaFunction1 = std::move(luaF1);
    mLuaFunction2 = std::move(luaF2);
    mLuaFunction3 = std::move(luaF3);
    mLuaTable = std::move(luaT);
}

void PressButton::CallLua(const LuaFunction& function) const {
    if (function) function.Call(mObj, mLuaTable);
}

void PressButton::TellGuide() const {
    // Calling an empty std::function would throw, and a button need not have a guide.
    if (m_PressMethod) m_PressMethod();
}

REFLECT(PressButton, Component) {
    using Self = PressButton;
    type.field("interval", &Self::interval, Content | Lua)
        .method("AddPressClick", &Self::AddPressClick, Lua)
        .extension(
            "AddNewbieGuideClick",
            [](Self& self, LuaFunction press) { self.AddNewbieGuideClick([press] { press.Call(); }); }, Lua);
}

}  // namespace helvon
