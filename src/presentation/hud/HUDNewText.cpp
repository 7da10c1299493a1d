/*
 * Animates one text by its age in game time, in two phases: a scale pop of mScaleTime seconds,
 * then a rise with fading until mDuration. The owner calls Start once and Update each frame, and
 * drops the text when IsEnd is true. Up makes the text older by moving mStartTime, so all phases
 * follow from that one value.
 */
#include "presentation/hud/HUDNewText.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "uitoolkit/text/KeFontColor.h"

namespace helvon {

HUDNewText::HUDNewText(Transform& t, const std::string& content, KeFontColorType type, float scaleTime, float speed,
                       float duration)
    : HUDNewText(t, content, type, scaleTime, speed, duration, 2, mTextSize) {}

HUDNewText::HUDNewText(Transform& t, const std::string& content, KeFontColorType type, float scaleTime, float speed,
                       float duration, float scaleSize, int textSize)
    : mTransform(&t),
      mText(t.GetObject().GetComponent<Text>()),
      mScaleTime(scaleTime),
      mSpeed(speed),
      mDuration(duration),
      mStartTime(Time::GameTime()),
      mScaleSize(scaleSize) {
    if (const Ref<KeFontColor> style = t.GetObject().GetComponent<KeFontColor>()) style->SetType(type);
    if (!mText) return;
    mText->SetFontSize(textSize);
    mText->SetText(content);
}

void HUDNewText::SetScale(float scale) const {
    mTransform->SetLocalScale({scale, scale, scale});
}

void HUDNewText::Start() {
    if (mTransform) SetScale(mStartScale);
}

void HUDNewText::Update() {
    const float e = Time::GameTime() - mStartTime;
    // A destroyed object ends the text as well, so its owner can drop it.
    if (!mTransform || e > mDuration) {
        mEndFlag = true;
        return;
    }
    if (mScaleFinished) {
        // Fades over the time left after the pop: with a pop of 0.2 and a duration of 1.2, an age
        // of 0.7 gives an alpha of 0.5.
        if (mText) mText->SetAlpha(std::clamp(1 - (e - mScaleTime) / (mDuration - mScaleTime), 0.0F, 1.0F));
        mTransform->SetAnchoredPosition(mTransform->AnchoredPosition() + Vector2{0, mSpeed * Time::DeltaTime()});
        return;
    }
    if (e > mScaleTime) {
        mScaleFinished = true;
        SetScale(mNormalScale);
    }
    const float h = mScaleTime / 2;
    // A pop of zero length settles at once, which also keeps h from being a divisor of zero below.
    if (h == 0) {
        mScaleFinished = true;
        SetScale(mNormalScale);
        return;
    }
    if (e <= h) {
        SetScale(mStartScale + (mEndScale - mStartScale) * e / h);
    } else {
        // With a pop of 0.2 seconds h is 0.1: the scale is 1 at 0.05, 2 at 0.1, 1.5 at 0.15 and 1
        // from 0.2 on.
        SetScale(mEndScale + (mNormalScale - mEndScale) * std::clamp(e / h - 1, 0.0F, 1.0F));
    }
}

void HUDNewText::Up() {
    mStartTime -= kUpAge;
    // Adds the distance the text would have risen in the skipped time: at speed 100 it jumps 30
    // units.
    if (mTransform) mTransform->SetAnchoredPosition(mTransform->AnchoredPosition() + Vector2{0, mSpeed * kUpAge});
}

}  // namespace helvon
