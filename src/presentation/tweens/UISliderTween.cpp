/*
 * Moves an image's fill amount towards a target on the physics step, first running it full a given
 * number of times. SetSlider starts a run and AddPercent extends one; both enable the component,
 * and OnFixedUpdate disables it at the end. Disabling is what finishes a run: OnDisable puts the
 * bar on its target and calls the end function.
 */
#include "presentation/tweens/UISliderTween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace helvon {
namespace {

float Clamped(float target) {
    // Show caps the current fill at 1, so a target above 1 would never be reached and the run
    // would not end.
    return target > 1 ? 1 : target <= 0 ? 0 : target;
}

}  // namespace

void UISliderTween::OnCreate() {
    m_imageSlider = GetObject().GetComponent<Image>();
    if (!m_imageSlider) {
        Log::Error("UISliderTween.Awake,不存在Image组件，obj:{}", GetObject().Name());
    } else if (m_imageSlider->GetImageType() != Image::ImageType::Filled) {
        m_imageSlider->SetImageType(Image::ImageType::Filled);
        m_imageSlider->SetFillMethod(FillMethod::Horizontal);
        m_imageSlider->SetFillOrigin(0);
    }
    SetEnabled(false);
}

void UISliderTween::Show() {
    m_currentPercent = std::min(m_currentPercent, 1.0F);
    if (m_imageSlider) m_imageSlider->SetFillAmount(m_currentPercent);
}

void UISliderTween::Init(float speed, LuaFunction onSliderTween, LuaFunction onSliderTweenEnd) {
    m_speed = speed;
    m_onFinishOwnSlider = std::move(onSliderTween);
    m_onFinishTween = std::move(onSliderTweenEnd);
    SetEnabled(false);
}

void UISliderTween::SetSlider(float currentPercent, float targetPercent, int loopNum) {
    m_currentPercent = currentPercent;
    m_loopNum = loopNum;
    m_targetPercent = Clamped(targetPercent);
    if (loopNum > 0) m_nextUpdate = true;
    m_delayFrame = 0;
    Show();
    SetEnabled(true);
}

void UISliderTween::SetPercent(float percent) {
    m_currentPercent = percent;
    Show();
}

void UISliderTween::AddPercent(float targetPercent, int loopNum) {
    // Unlike SetSlider, this keeps the current fill and the step counter, and adds to the loops
    // still due: one left plus two makes three.
    m_targetPercent = Clamped(targetPercent);
    m_loopNum += loopNum;
    if (m_loopNum > 0) m_nextUpdate = true;
    SetEnabled(true);
}

void UISliderTween::Clear() {
    // Shows the target first, then zeroes both values, so that an OnDisable caused by the
    // disabling sets the bar to 0 and not to the old target.
    m_currentPercent = m_targetPercent;
    Show();
    m_currentPercent = m_targetPercent = 0;
    m_loopNum = 0;
    SetEnabled(false);
}

void UISliderTween::OnFixedUpdate() {
    if (++m_delayFrame < DelayFrame) return;
    const float step = Time::FixedDeltaTime() * m_speed;
    if (m_loopNum <= 0) {
        // The exact comparison works because Show cuts anything above 1 to exactly 1. A bar
        // standing at full begins its last run from empty.
        if (m_currentPercent == 1) m_currentPercent = 0;
        m_currentPercent += step;
    } else {
        m_currentPercent += 2 * step;
        if (m_currentPercent >= 1) {
            // Each loop ends in two steps, so that the full bar is drawn once. With 0.04 added a
            // step, 0.98 is cut to 1 and the flag drops; the next step takes off a loop, empties
            // the bar, calls the loop function and raises the flag again.
            if (m_nextUpdate) {
                m_currentPercent = 1;
                m_nextUpdate = false;
            } else {
                --m_loopNum;
                m_currentPercent = 0;
                if (m_onFinishOwnSlider) m_onFinishOwnSlider.Call();
                m_nextUpdate = true;
            }
        }
    }
    Show();
    // The end function is called once, by the disabling.
    if (m_loopNum <= 0 && m_currentPercent >= m_targetPercent) SetEnabled(false);
}

void UISliderTween::OnDisable() {
    // The last step can pass the target, and a bar that starts above its target stops after one
    // step; both are set to the exact value here.
    m_currentPercent = m_targetPercent;
    Show();
    if (m_onFinishTween) m_onFinishTween.Call();
}

REFLECT(UISliderTween, View) {
    using Self = UISliderTween;
    type.field("m_onFinishTween", &Self::m_onFinishTween, Lua)
        .field("m_onFinishOwnSlider", &Self::m_onFinishOwnSlider, Lua)
        .method("Init", &Self::Init, Lua)
        .method("SetSlider", &Self::SetSlider, Lua)
        .method("SetPercent", &Self::SetPercent, Lua)
        .method("AddPercent", &Self::AddPercent, Lua)
        .method("Clear", &Self::Clear, Lua);
}

}  // namespace helvon
