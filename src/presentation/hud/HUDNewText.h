#pragma once

// One live text of a `HUDTextFactory`: it pops up (grows to twice its size, then settles), then rises and fades out.
// Each newer text of its factory ages it by 0.3 seconds and pushes it up.

#include <string>

#include "engine/ui/graphics/Text.h"
#include "uitoolkit/text/TextStyles.h"

namespace helvon {

class HUDNewText {
public:
    static constexpr float mStartScale = 0;
    static constexpr float mEndScale = 2;
    static constexpr float mNormalScale = 1;
    static constexpr int mTextSize = 24;
    static constexpr float kUpAge = 0.3F;

    HUDNewText(Transform& t, const std::string& content, KeFontColorType type, float scaleTime, float speed,
               float duration);
    HUDNewText(Transform& t, const std::string& content, KeFontColorType type, float scaleTime, float speed,
               float duration, float scaleSize, int textSize);

    void Start();
    void Update();
    void Up();
    bool IsEnd() const { return mEndFlag; }
    // Empty when the object is gone.
    Ref<Transform> GetTransform() const { return mTransform; }

    Ref<Transform> mTransform;
    Ref<Text> mText;
    float mScaleTime = 0;
    float mSpeed = 0;
    float mDuration = 0;
    float mStartTime = 0;
    bool mScaleFinished = false;
    float mScaleSize = 2;
    bool mEndFlag = false;

private:
    void SetScale(float scale) const;
};

}  // namespace helvon
