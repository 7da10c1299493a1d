#pragma once

#include "engine/ui/graphics/Image.h"
#include "script/LuaFunction.h"
#include "shell/facade/Base.h"

namespace helvon {

// A filled bar that runs up to a target, after running full a number of times, on the physics step.
class UISliderTween : public View {
public:
    static constexpr int DelayFrame = 2;

    void Init(float speed, LuaFunction onSliderTween, LuaFunction onSliderTweenEnd);
    void SetSlider(float currentPercent, float targetPercent, int loopNum);
    void SetPercent(float percent);
    void AddPercent(float targetPercent, int loopNum);
    void Clear();

    Ref<Image> m_imageSlider;
    float m_speed = 0;
    bool m_nextUpdate = false;
    int m_delayFrame = 0;
    float m_currentPercent = 0;
    float m_targetPercent = 0;
    int m_loopNum = 0;
    LuaFunction m_onFinishTween;
    LuaFunction m_onFinishOwnSlider;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnFixedUpdate() override;
    void Show();
};

}  // namespace helvon
