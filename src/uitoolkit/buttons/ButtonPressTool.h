#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"

namespace helvon {

// A button that repeats while it is held: Lua hears the press, each repeat and the release, and the repeats come
// faster the longer the hold lasts.
class ButtonPressTool : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    using Press = std::function<void()>;

    static constexpr float ONE_TO_TWO = 0.3F;
    static constexpr float THREE_TO_FOUR = 0.2F;
    static constexpr float FIVE_TO_SEVEN = 0.1F;
    static constexpr float EIGHT_TO_AFTER = 0.02F;

    void AddPressClick(Ref<SceneObject> go, LuaFunction luaF1, LuaFunction luaF2, LuaFunction luaF3, LuaTable luaT);
    // Called after each release, for the guide.
    void AddNewbieGuideClick(Press press) { m_PressMethod = std::move(press); }
    // Ends the repeats; the release still comes.
    void SetPointDown() { isPointDown = false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float interval = 0.1F;

private:
    REFLECTED(ButtonPressTool);

    void OnCreate() override { pressGap = ONE_TO_TWO; }
    void OnUpdate() override;
    void CallLua(const LuaFunction& function) const;

    bool isPointDown = false;
    float lastInvokeTime = 0;
    float pressGap = ONE_TO_TWO;
    float time = 0;
    float totalTime = 0;
    LuaFunction mLuaFunction1;
    LuaFunction mLuaFunction2;
    LuaFunction mLuaFunction3;
    LuaTable mLuaTable;
    Ref<SceneObject> mObj;
    Press m_PressMethod;
};

}  // namespace helvon
