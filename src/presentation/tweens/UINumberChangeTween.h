#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/graphics/Text.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"
#include "shell/facade/Base.h"

namespace helvon {

// A number label that counts to a new value over 0.8 s of physics steps, with a pop, and then calls back.
class UINumberChangeTween : public View {
public:
    static constexpr float m_tweenSecond = 0.8F;

    // The label's scale over the seconds since counting began.
    static const Curve& ScaleCurve();

    void StartNumberTween(int num, int nOldNum, float fSpaceTime, LuaFunction callbackFunc, LuaTable callbackData);
    // Shows the target at once, without calling back.
    void SetClose();

    float m_addCountPerTimes = 1;
    float m_startTime = 0;
    Ref<Text> m_label;
    float m_oldNum = 0;
    int m_targetNumber = 0;
    LuaFunction m_callbackFunc;
    LuaTable m_callbackData;

protected:
    void OnCreate() override;

private:
    void OnFixedUpdate() override;
};

}  // namespace helvon
