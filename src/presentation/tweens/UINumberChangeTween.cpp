/*
 * Counts a text label from an old number to a new one by a fixed amount per physics step, scaling
 * it on the way. StartNumberTween works out the amount and enables the component; OnFixedUpdate
 * adds it until the target is reached, then disables the component and calls back. The enabled
 * flag is thus the running state.
 */
#include "presentation/tweens/UINumberChangeTween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace helvon {

const Curve& UINumberChangeTween::ScaleCurve() {
    static const Curve curve{{{0, 0.8F}, {0.3F, 1.3F}, {0.6F, 1}}};
    return curve;
}

void UINumberChangeTween::OnCreate() {
    m_label = GetObject().GetComponent<Text>();
    SetEnabled(false);
}

void UINumberChangeTween::StartNumberTween(int num, int nOldNum, float, LuaFunction callbackFunc,
                                           LuaTable callbackData) {
    if (num == nOldNum) return;
    if (num < 0) {
        Log::Error("目标数值为负数，请检查：{}", num);
        return;
    }
    if (!m_label) m_label = GetObject().GetComponent<Text>();
    if (!m_label) {
        SetEnabled(false);
        if (callbackFunc) callbackFunc.Call(callbackData);
        Log::Error("文本组件不存在！");
        return;
    }
    m_targetNumber = num;
    m_callbackFunc = std::move(callbackFunc);
    m_callbackData = std::move(callbackData);
    m_oldNum = static_cast<float>(nOldNum);
    m_startTime = Time::RealtimeSinceStartup();
    const float difference = static_cast<float>(num - nOldNum);
    // With a 0.02 s physics step, 0.8 s holds 40 steps, so 0 to 100 adds 2.5 a step. A smaller
    // difference is raised to 1 a step and ends sooner: 10 to 15 takes five steps.
    m_addCountPerTimes = difference / (m_tweenSecond / Time::FixedDeltaTime());
    if (std::abs(m_addCountPerTimes) < 1) m_addCountPerTimes = difference > 0 ? 1 : -1;
    SetEnabled(true);
}

void UINumberChangeTween::OnFixedUpdate() {
    if (!m_label) return;
    m_label->GetTransform().SetLocalScale(Vector3::One() *
                                          ScaleCurve().Evaluate(Time::RealtimeSinceStartup() - m_startTime));
    m_oldNum += m_addCountPerTimes;
    const auto shown = static_cast<int64_t>(std::trunc(m_oldNum));
    m_label->SetText(std::to_string(shown));
    const bool isThere = m_addCountPerTimes > 0 ? shown >= m_targetNumber : shown <= m_targetNumber;
    if (!isThere) return;
    // A short count ends before the curve is back at 1, so the scale is reset. The last step can
    // also pass the target: at 0.03 s steps, 0 to 100 adds 3.75 and step 27 shows 101.
    m_label->GetTransform().SetLocalScale(Vector3::One());
    m_label->SetText(std::to_string(m_targetNumber));
    // Disabled before the callback, so that a count started from the callback stays enabled.
    SetEnabled(false);
    if (m_callbackFunc) m_callbackFunc.Call(m_callbackData);
}

void UINumberChangeTween::SetClose() {
    if (m_label) m_label->SetText(std::to_string(m_targetNumber));
    SetEnabled(false);
}

REFLECT(UINumberChangeTween, View) {
    type.method("StartNumberTween", &UINumberChangeTween::StartNumberTween, Lua)
        .method("SetClose", &UINumberChangeTween::SetClose, Lua)
        .property("m_scaleCurve", &UINumberChangeTween::ScaleCurve, Lua);
}

}  // namespace helvon
