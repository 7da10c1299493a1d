#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"

namespace helvon {

// What the two hold buttons share: the object, table and three Lua functions that a press is told to, and the guide's
// call after each release. Each button decides when it calls which function.
class PressButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    using Press = std::function<void()>;

    void AddPressClick(Ref<SceneObject> go, LuaFunction luaF1, LuaFunction luaF2, LuaFunction luaF3, LuaTable luaT);
    // Called after each release, for the guide.
    void AddNewbieGuideClick(Press press) { m_PressMethod = std::move(press); }

    float interval = 0.1F;

protected:
    // Calls a function of Lua's with the object and table, if it was given.
    void CallLua(const LuaFunction& function) const;
    void TellGuide() const;

    bool isPointDown = false;
    float lastInvokeTime = 0;
    LuaFunction mLuaFunction1;
    LuaFunction mLuaFunction2;
    LuaFunction mLuaFunction3;

private:
    LuaTable mLuaTable;
    Ref<SceneObject> mObj;
    Press m_PressMethod;
};

}  // namespace helvon
