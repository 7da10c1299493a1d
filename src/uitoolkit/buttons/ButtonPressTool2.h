#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/events/PointerEvent.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"

namespace helvon {

// Tells a hold, fired once, from a tap, and counts releases that follow one another within a second.
class ButtonPressTool2 : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    using Press = std::function<void()>;

    static constexpr float kSeriesGap = 1;

    void AddPressClick(Ref<SceneObject> go, LuaFunction luaF1, LuaFunction luaF2, LuaFunction luaF3, LuaTable luaT);
    void AddNewbieGuideClick(Press press) { m_PressMethod = std::move(press); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float interval = 0.1F;
    int keepCount = 2;
    WiredEvent<> m_OnLongpress;

private:
    REFLECTED(ButtonPressTool2);

    void OnStart() override { TotalCount = 0; }
    void OnUpdate() override;
    void CallLua(const LuaFunction& function) const;

    bool isPointDown = false;
    float lastInvokeTime = 0;
    float lastUpTime = 0;
    int TotalCount = 0;
    LuaFunction mLuaFunction1;  // Kept, but never called.
    LuaFunction mLuaFunction2;
    LuaFunction mLuaFunction3;
    LuaTable mLuaTable;
    Ref<SceneObject> mObj;
    Press m_PressMethod;
};

}  // namespace helvon
